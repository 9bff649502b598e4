<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Kestrune</name>
    <message>
        <source>about_contact</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>about_copyright %lld</source>
        <translation>© %lld Kestrune</translation>
    </message>
    <message>
        <source>about_description</source>
        <translation>Kestrune 将您选择的浏览器和电子邮件客户端保持为默认程序，并在其他程序更改它们时提醒您。</translation>
    </message>
    <message>
        <source>about_rights</source>
        <translation>保留所有权利。</translation>
    </message>
    <message>
        <source>about_support</source>
        <translation>支持本项目</translation>
    </message>
    <message>
        <source>about_version</source>
        <translation>版本 %@ (%@)</translation>
    </message>
    <message>
        <source>about_website</source>
        <translation>网站</translation>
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
        <source>general_ok</source>
        <translation>好</translation>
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
        <source>log_clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>log_clear_cancel_button</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>log_clear_confirm_button</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>log_clear_confirm_message</source>
        <translation>这将删除所有已记录的更改（无论筛选条件如何），且无法撤销。</translation>
    </message>
    <message>
        <source>log_clear_confirm_title</source>
        <translation>清除所有日志？</translation>
    </message>
    <message>
        <source>log_empty_description</source>
        <translation>当其他程序更改您的默认浏览器或电子邮件客户端时，更改会记录在这里。</translation>
    </message>
    <message>
        <source>log_empty_title</source>
        <translation>暂无更改记录</translation>
    </message>
    <message>
        <source>log_export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>log_export_failed_message %@</source>
        <translation>无法保存日志：%@</translation>
    </message>
    <message>
        <source>log_export_failed_title</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>log_export_filename</source>
        <translation>Kestrune-日志</translation>
    </message>
    <message>
        <source>log_filter_all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>log_filter_browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>log_filter_email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>log_filter_label</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>log_refresh</source>
        <translation>刷新</translation>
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
