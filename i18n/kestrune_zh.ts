<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Kestrune</name>
    <message>
        <source>about_version</source>
        <translation>版本 %@ (%@)</translation>
    </message>
    <message>
        <source>alert_browser_changed_message %@ %@</source>
        <translation>您的默认浏览器已被更改为 %@。要改回 %@ 吗？</translation>
    </message>
    <message>
        <source>alert_browser_changed_title</source>
        <translation>默认浏览器已更改</translation>
    </message>
    <message>
        <source>alert_button_change_back</source>
        <translation>改回</translation>
    </message>
    <message>
        <source>alert_button_keep %@</source>
        <translation>保留 %@</translation>
    </message>
    <message>
        <source>alert_email_changed_message %@ %@</source>
        <translation>您的默认邮件客户端已被更改为 %@。要改回 %@ 吗？</translation>
    </message>
    <message>
        <source>alert_email_changed_title</source>
        <translation>默认邮件客户端已更改</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>general_appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>general_appearance_dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>general_appearance_light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>general_appearance_system</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>general_colored_icon</source>
        <translation>彩色托盘图标</translation>
    </message>
    <message>
        <source>general_description</source>
        <translation>Kestrune 让您的默认网页浏览器和电子邮件客户端始终保持您的选择。</translation>
    </message>
    <message>
        <source>general_feature_1</source>
        <translation>保护您的默认浏览器和电子邮件客户端</translation>
    </message>
    <message>
        <source>general_feature_2</source>
        <translation>当其他程序更改它们时提醒您</translation>
    </message>
    <message>
        <source>general_feature_3</source>
        <translation>定时检查，并在唤醒、解锁或登录时检查</translation>
    </message>
    <message>
        <source>general_feature_4</source>
        <translation>一键恢复您的选择</translation>
    </message>
    <message>
        <source>general_feature_5</source>
        <translation>统计并记录每一次更改</translation>
    </message>
    <message>
        <source>general_features_title</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>general_language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>general_launch_at_login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>general_launch_at_login_failed</source>
        <translation>无法更改“登录时启动”。开关显示的是桌面实际的设置。</translation>
    </message>
    <message>
        <source>general_settings_title</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>interval_daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>interval_every_10_minutes</source>
        <translation>每 10 分钟</translation>
    </message>
    <message>
        <source>interval_every_5_minutes</source>
        <translation>每 5 分钟</translation>
    </message>
    <message>
        <source>interval_every_hour</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>interval_every_minute</source>
        <translation>每分钟</translation>
    </message>
    <message>
        <source>interval_none</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>menu_about</source>
        <translation>关于 Kestrune</translation>
    </message>
    <message>
        <source>menu_quit</source>
        <translation>退出 Kestrune</translation>
    </message>
    <message>
        <source>menu_settings</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>snooze_15_minutes</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>snooze_1_hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>snooze_30_minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>snooze_4_hours</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>snooze_rest_of_today</source>
        <translation>今天剩余时间</translation>
    </message>
    <message>
        <source>status_default_browser</source>
        <translation>默认浏览器</translation>
    </message>
    <message>
        <source>status_default_email</source>
        <translation>默认邮件客户端</translation>
    </message>
    <message>
        <source>status_mismatch</source>
        <translation>不一致</translation>
    </message>
    <message>
        <source>status_none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>status_not_protected</source>
        <translation>未保护</translation>
    </message>
    <message>
        <source>status_protected</source>
        <translation>已保护</translation>
    </message>
    <message>
        <source>status_should_be %@</source>
        <translation>应为：%@</translation>
    </message>
    <message>
        <source>tab_browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>tab_email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>tab_feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>tab_general</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>tab_log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>update_available_message</source>
        <translation>Kestrune 有新版本可用：**%@**。</translation>
    </message>
    <message>
        <source>update_available_title</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>update_brew_command_hint</source>
        <translation>在终端中运行此命令进行升级：</translation>
    </message>
    <message>
        <source>update_brew_hint</source>
        <translation>通过 Homebrew 安装</translation>
    </message>
    <message>
        <source>update_copy_command</source>
        <translation>复制命令</translation>
    </message>
    <message>
        <source>update_later_button</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>updater_check_failed</source>
        <translation>检查更新失败。</translation>
    </message>
    <message>
        <source>updater_checking</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>updater_close_button</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>updater_current_version %@</source>
        <translation>Kestrune %@ 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>updater_failure_no_data</source>
        <translation>更新源没有返回任何数据。</translation>
    </message>
    <message>
        <source>updater_failure_unreadable</source>
        <translation>无法读取更新源。</translation>
    </message>
    <message>
        <source>updater_open_download</source>
        <translation>下载页面</translation>
    </message>
    <message>
        <source>updater_open_release_notes</source>
        <translation>版本说明</translation>
    </message>
    <message>
        <source>updater_title</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>updater_up_to_date</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>updater_update_available</source>
        <translation>Kestrune 有新版本可用！</translation>
    </message>
    <message>
        <source>updater_version_info %@ %@</source>
        <translation>版本 %@ 已可用。您当前的版本为 %@。</translation>
    </message>
    <message>
        <source>window_about_title</source>
        <translation>关于 Kestrune</translation>
    </message>
    <message>
        <source>window_settings_title</source>
        <translation>设置</translation>
    </message>
</context>
</TS>
