<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Kestrune</name>
    <message>
        <source>about_contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>about_copyright %lld</source>
        <translation>© %lld Kestrune</translation>
    </message>
    <message>
        <source>about_description</source>
        <translation>Kestrune keeps your chosen web browser and email client as the defaults and tells you when another program changes them.</translation>
    </message>
    <message>
        <source>about_rights</source>
        <translation>All rights reserved.</translation>
    </message>
    <message>
        <source>about_support</source>
        <translation>Support the project</translation>
    </message>
    <message>
        <source>about_version</source>
        <translation>Version %@ (%@)</translation>
    </message>
    <message>
        <source>about_website</source>
        <translation>Website</translation>
    </message>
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
        <source>browser_already_default</source>
        <translation>Already the default browser</translation>
    </message>
    <message>
        <source>browser_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>browser_changes_detected</source>
        <translation>Changes detected</translation>
    </message>
    <message>
        <source>browser_check_interval</source>
        <translation>Check interval</translation>
    </message>
    <message>
        <source>browser_check_on_login</source>
        <translation>Check at login</translation>
    </message>
    <message>
        <source>browser_check_on_unlock</source>
        <translation>Check after unlocking the screen</translation>
    </message>
    <message>
        <source>browser_check_on_wake</source>
        <translation>Check after waking from sleep</translation>
    </message>
    <message>
        <source>browser_current</source>
        <translation>Default browser</translation>
    </message>
    <message>
        <source>browser_currently_snoozed</source>
        <translation>Currently snoozed</translation>
    </message>
    <message>
        <source>browser_enable_monitoring</source>
        <translation>Enable monitoring</translation>
    </message>
    <message>
        <source>browser_event_monitoring_title</source>
        <translation>Event Checks</translation>
    </message>
    <message>
        <source>browser_last_change</source>
        <translation>Last change</translation>
    </message>
    <message>
        <source>browser_monitoring_title</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>browser_no_browsers</source>
        <translation>No browsers were found.</translation>
    </message>
    <message>
        <source>browser_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>browser_none_detected</source>
        <translation>None detected</translation>
    </message>
    <message>
        <source>browser_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>browser_refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>browser_refresh_alert_message %lld</source>
        <translation>Browsers found: %lld</translation>
    </message>
    <message>
        <source>browser_refresh_alert_title</source>
        <translation>Browsers Refreshed</translation>
    </message>
    <message>
        <source>browser_reset_snooze</source>
        <translation>Reset Snooze</translation>
    </message>
    <message>
        <source>browser_select_description</source>
        <translation>Kestrune watches that this browser stays your default and offers to set it back when another program takes over.</translation>
    </message>
    <message>
        <source>browser_select_target</source>
        <translation>Browser to protect</translation>
    </message>
    <message>
        <source>browser_select_to_enable</source>
        <translation>Choose a target browser to enable monitoring.</translation>
    </message>
    <message>
        <source>browser_set_failed</source>
        <translation>This browser could not be made the default.</translation>
    </message>
    <message>
        <source>browser_set_now</source>
        <translation>Set as Default Now</translation>
    </message>
    <message>
        <source>browser_snooze_description</source>
        <translation>When you keep a changed default browser, Kestrune stays quiet for this long.</translation>
    </message>
    <message>
        <source>browser_snooze_duration</source>
        <translation>Snooze duration</translation>
    </message>
    <message>
        <source>browser_snooze_title</source>
        <translation>Snooze</translation>
    </message>
    <message>
        <source>browser_statistics_title</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>browser_status_title</source>
        <translation>Current Status</translation>
    </message>
    <message>
        <source>browser_stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>browser_target_title</source>
        <translation>Target Browser</translation>
    </message>
    <message>
        <source>browser_waiting_prompt</source>
        <translation>Waiting for the change to take effect…</translation>
    </message>
    <message>
        <source>email_already_default</source>
        <translation>Already the default email client</translation>
    </message>
    <message>
        <source>email_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>email_changes_detected</source>
        <translation>Changes detected</translation>
    </message>
    <message>
        <source>email_check_interval</source>
        <translation>Check interval</translation>
    </message>
    <message>
        <source>email_check_on_login</source>
        <translation>Check at login</translation>
    </message>
    <message>
        <source>email_check_on_unlock</source>
        <translation>Check after unlocking the screen</translation>
    </message>
    <message>
        <source>email_check_on_wake</source>
        <translation>Check after waking from sleep</translation>
    </message>
    <message>
        <source>email_current</source>
        <translation>Default email client</translation>
    </message>
    <message>
        <source>email_currently_snoozed</source>
        <translation>Currently snoozed</translation>
    </message>
    <message>
        <source>email_enable_monitoring</source>
        <translation>Enable monitoring</translation>
    </message>
    <message>
        <source>email_event_monitoring_title</source>
        <translation>Event Checks</translation>
    </message>
    <message>
        <source>email_last_change</source>
        <translation>Last change</translation>
    </message>
    <message>
        <source>email_monitoring_title</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>email_no_clients</source>
        <translation>No email clients were found.</translation>
    </message>
    <message>
        <source>email_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>email_none_detected</source>
        <translation>None detected</translation>
    </message>
    <message>
        <source>email_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>email_refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>email_refresh_alert_message %lld</source>
        <translation>Email clients found: %lld</translation>
    </message>
    <message>
        <source>email_refresh_alert_title</source>
        <translation>Email Clients Refreshed</translation>
    </message>
    <message>
        <source>email_reset_snooze</source>
        <translation>Reset Snooze</translation>
    </message>
    <message>
        <source>email_select_description</source>
        <translation>Kestrune watches that this email client stays your default and offers to set it back when another program takes over.</translation>
    </message>
    <message>
        <source>email_select_target</source>
        <translation>Email client to protect</translation>
    </message>
    <message>
        <source>email_select_to_enable</source>
        <translation>Choose a target email client to enable monitoring.</translation>
    </message>
    <message>
        <source>email_set_failed</source>
        <translation>This email client could not be made the default.</translation>
    </message>
    <message>
        <source>email_set_now</source>
        <translation>Set as Default Now</translation>
    </message>
    <message>
        <source>email_snooze_description</source>
        <translation>When you keep a changed default email client, Kestrune stays quiet for this long.</translation>
    </message>
    <message>
        <source>email_snooze_duration</source>
        <translation>Snooze duration</translation>
    </message>
    <message>
        <source>email_snooze_title</source>
        <translation>Snooze</translation>
    </message>
    <message>
        <source>email_statistics_title</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>email_status_title</source>
        <translation>Current Status</translation>
    </message>
    <message>
        <source>email_stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>email_target_title</source>
        <translation>Target Email Client</translation>
    </message>
    <message>
        <source>email_waiting_prompt</source>
        <translation>Waiting for the change to take effect…</translation>
    </message>
    <message>
        <source>feedback_description</source>
        <translation>Your feedback helps make Kestrune better. Tell us what works, what doesn't and what you would like to see.</translation>
    </message>
    <message>
        <source>feedback_error_message</source>
        <translation>Your feedback could not be sent. Please check your connection and try again.</translation>
    </message>
    <message>
        <source>feedback_error_title</source>
        <translation>Feedback not sent</translation>
    </message>
    <message>
        <source>feedback_mood_delighted</source>
        <translation>Delighted</translation>
    </message>
    <message>
        <source>feedback_mood_happy</source>
        <translation>Happy</translation>
    </message>
    <message>
        <source>feedback_mood_neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>feedback_mood_unhappy</source>
        <translation>Unhappy</translation>
    </message>
    <message>
        <source>feedback_mood_very_unhappy</source>
        <translation>Very unhappy</translation>
    </message>
    <message>
        <source>feedback_not_set_up_message</source>
        <translation>Sending feedback is not set up in this copy of Kestrune.</translation>
    </message>
    <message>
        <source>feedback_question</source>
        <translation>How do you like Kestrune?</translation>
    </message>
    <message>
        <source>feedback_send</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>feedback_sending</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>feedback_sent_message</source>
        <translation>Your feedback has been sent.</translation>
    </message>
    <message>
        <source>feedback_sent_title</source>
        <translation>Thank you!</translation>
    </message>
    <message>
        <source>feedback_tag_cool_app</source>
        <translation>Cool app</translation>
    </message>
    <message>
        <source>feedback_tag_idea</source>
        <translation>Idea</translation>
    </message>
    <message>
        <source>feedback_tag_issue</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>feedback_tag_label</source>
        <translation>What is it about?</translation>
    </message>
    <message>
        <source>feedback_tag_other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>feedback_tag_translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>feedback_text_placeholder</source>
        <translation>Write your message here…</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>general_appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>general_appearance_dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>general_appearance_light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>general_appearance_system</source>
        <translation>System</translation>
    </message>
    <message>
        <source>general_buy_coffee</source>
        <translation>Buy me a coffee</translation>
    </message>
    <message>
        <source>general_cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>general_check_at_startup</source>
        <translation>Check at startup</translation>
    </message>
    <message>
        <source>general_check_for_updates</source>
        <translation>Check for Updates Now</translation>
    </message>
    <message>
        <source>general_colored_icon</source>
        <translation>Colored tray icon</translation>
    </message>
    <message>
        <source>general_delete_logs</source>
        <translation>Delete Change Log</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_button</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_message</source>
        <translation>Every entry of the change log is deleted, together with any copies of an unreadable change log that were kept. This cannot be undone.</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_title</source>
        <translation>Delete the change log?</translation>
    </message>
    <message>
        <source>general_description</source>
        <translation>Kestrune keeps your default web browser and email client the way you chose them.</translation>
    </message>
    <message>
        <source>general_feature_1</source>
        <translation>Protects your default browser and email client</translation>
    </message>
    <message>
        <source>general_feature_2</source>
        <translation>Alerts you when another program changes them</translation>
    </message>
    <message>
        <source>general_feature_3</source>
        <translation>Checks on a timer and when you wake, unlock or log in</translation>
    </message>
    <message>
        <source>general_feature_4</source>
        <translation>Sets your choice back with one click</translation>
    </message>
    <message>
        <source>general_feature_5</source>
        <translation>Counts and logs every change</translation>
    </message>
    <message>
        <source>general_features_title</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>general_language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>general_launch_at_login</source>
        <translation>Launch at login</translation>
    </message>
    <message>
        <source>general_launch_at_login_failed</source>
        <translation>Launch at login could not be changed. The switch shows what the desktop will do.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_control</source>
        <translation>Kestrune’s path contains a control character, so an autostart entry cannot name it. Move Kestrune to a folder whose name is plain text.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_not_utf8</source>
        <translation>Kestrune’s path contains characters that are not UTF-8, so an autostart entry cannot name it. Move Kestrune to a folder whose name is plain text.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_percent</source>
        <translation>Kestrune’s path contains a “%” sign, and desktops do not start such a program at login. Move Kestrune to a folder without one.</translation>
    </message>
    <message>
        <source>general_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>general_reset_counters</source>
        <translation>Reset Change Counters</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_button</source>
        <translation>Reset Counters</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_message</source>
        <translation>Both change counters go back to zero and the dates of the last changes are removed.</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_title</source>
        <translation>Reset the change counters?</translation>
    </message>
    <message>
        <source>general_reset_settings</source>
        <translation>Reset All Settings</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_button</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_message</source>
        <translation>Monitoring, check intervals, snooze length, the checks at wake, unlock and login, the tray icon color, launch at login, appearance, the update preferences and the language go back to their defaults. Your chosen browser and email client, the counters and the change log stay as they are.</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_title</source>
        <translation>Reset all settings?</translation>
    </message>
    <message>
        <source>general_reset_title</source>
        <translation>Reset and Maintenance</translation>
    </message>
    <message>
        <source>general_reset_update_reminder_snooze</source>
        <translation>Reset Update Reminder</translation>
    </message>
    <message>
        <source>general_settings_title</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>general_support_description</source>
        <translation>Kestrune is free. If it is useful to you, you can support its development with a small donation.</translation>
    </message>
    <message>
        <source>general_support_title</source>
        <translation>Support Kestrune</translation>
    </message>
    <message>
        <source>general_update_check_interval</source>
        <translation>Check automatically</translation>
    </message>
    <message>
        <source>general_updates_title</source>
        <translation>Updates</translation>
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
        <source>log_clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>log_clear_cancel_button</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>log_clear_confirm_button</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>log_clear_confirm_message</source>
        <translation>This removes every recorded change, whatever the filter shows. It cannot be undone.</translation>
    </message>
    <message>
        <source>log_clear_confirm_title</source>
        <translation>Clear all logs?</translation>
    </message>
    <message>
        <source>log_empty_description</source>
        <translation>When another program changes your default browser or email client, the change is recorded here.</translation>
    </message>
    <message>
        <source>log_empty_title</source>
        <translation>No changes logged</translation>
    </message>
    <message>
        <source>log_export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>log_export_failed_message %@</source>
        <translation>The log could not be saved: %@</translation>
    </message>
    <message>
        <source>log_export_failed_title</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>log_export_filename</source>
        <translation>Kestrune-Log</translation>
    </message>
    <message>
        <source>log_filter_all</source>
        <translation>All</translation>
    </message>
    <message>
        <source>log_filter_browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>log_filter_email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>log_filter_label</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>log_refresh</source>
        <translation>Refresh</translation>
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
        <source>status_row_heading %@ %@</source>
        <translation>%@: %@</translation>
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
        <source>update_available_message</source>
        <translation>A new version of Kestrune, **%@**, is available.</translation>
    </message>
    <message>
        <source>update_available_title</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <source>update_brew_command_hint</source>
        <translation>Run this command in a terminal to upgrade:</translation>
    </message>
    <message>
        <source>update_brew_hint</source>
        <translation>Installed with Homebrew</translation>
    </message>
    <message>
        <source>update_copy_command</source>
        <translation>Copy command</translation>
    </message>
    <message>
        <source>update_interval_12h</source>
        <translation>Every 12 hours</translation>
    </message>
    <message>
        <source>update_interval_6h</source>
        <translation>Every 6 hours</translation>
    </message>
    <message>
        <source>update_interval_daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>update_interval_never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>update_interval_weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>update_later_button</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>update_no_updates_message</source>
        <translation>You are using the latest version of Kestrune.</translation>
    </message>
    <message>
        <source>update_no_updates_title</source>
        <translation>No Updates Available</translation>
    </message>
    <message>
        <source>updater_check_failed</source>
        <translation>The update check failed.</translation>
    </message>
    <message>
        <source>updater_checking</source>
        <translation>Checking for updates…</translation>
    </message>
    <message>
        <source>updater_close_button</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>updater_current_version %@</source>
        <translation>Kestrune %@ is the newest version available.</translation>
    </message>
    <message>
        <source>updater_failure_no_data</source>
        <translation>The update feed sent no data.</translation>
    </message>
    <message>
        <source>updater_failure_unreadable</source>
        <translation>The update feed could not be read.</translation>
    </message>
    <message>
        <source>updater_open_download</source>
        <translation>Download Page</translation>
    </message>
    <message>
        <source>updater_open_release_notes</source>
        <translation>Release Notes</translation>
    </message>
    <message>
        <source>updater_title</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>updater_up_to_date</source>
        <translation>You’re up to date!</translation>
    </message>
    <message>
        <source>updater_update_available</source>
        <translation>A new version of Kestrune is available!</translation>
    </message>
    <message>
        <source>updater_version_info %@ %@</source>
        <translation>Version %@ is available. You have version %@.</translation>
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
