<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Kestrune</name>
    <message>
        <source>alert_browser_changed_message %@ %@</source>
        <translation>Your default browser was changed to %@. Do you want to change it back to %@?</translation>
    </message>
    <message>
        <source>alert_browser_changed_title</source>
        <translation>Default Browser Changed</translation>
    </message>
    <message>
        <source>alert_button_change_back</source>
        <translation>Change Back</translation>
    </message>
    <message>
        <source>alert_button_keep %@</source>
        <translation>Keep %@</translation>
    </message>
    <message>
        <source>alert_email_changed_message %@ %@</source>
        <translation>Your default email client was changed to %@. Do you want to change it back to %@?</translation>
    </message>
    <message>
        <source>alert_email_changed_title</source>
        <translation>Default Email Client Changed</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>interval_daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>interval_every_10_minutes</source>
        <translation>Every 10 minutes</translation>
    </message>
    <message>
        <source>interval_every_5_minutes</source>
        <translation>Every 5 minutes</translation>
    </message>
    <message>
        <source>interval_every_hour</source>
        <translation>Every hour</translation>
    </message>
    <message>
        <source>interval_every_minute</source>
        <translation>Every minute</translation>
    </message>
    <message>
        <source>interval_none</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>menu_about</source>
        <translation>About Kestrune</translation>
    </message>
    <message>
        <source>menu_quit</source>
        <translation>Quit Kestrune</translation>
    </message>
    <message>
        <source>menu_settings</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>snooze_15_minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>snooze_1_hour</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>snooze_30_minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>snooze_4_hours</source>
        <translation>4 hours</translation>
    </message>
    <message>
        <source>snooze_rest_of_today</source>
        <translation>Rest of today</translation>
    </message>
    <message>
        <source>status_default_browser</source>
        <translation>Default Browser</translation>
    </message>
    <message>
        <source>status_default_email</source>
        <translation>Default Email Client</translation>
    </message>
    <message>
        <source>status_mismatch</source>
        <translation>Mismatch</translation>
    </message>
    <message>
        <source>status_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>status_not_protected</source>
        <translation>Not Protected</translation>
    </message>
    <message>
        <source>status_protected</source>
        <translation>Protected</translation>
    </message>
    <message>
        <source>status_should_be %@</source>
        <translation>Should be: %@</translation>
    </message>
    <message>
        <source>tab_browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>tab_email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>tab_feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>tab_general</source>
        <translation>General</translation>
    </message>
    <message>
        <source>tab_log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>window_about_title</source>
        <translation>About Kestrune</translation>
    </message>
    <message>
        <source>window_settings_title</source>
        <translation>Settings</translation>
    </message>
</context>
</TS>
