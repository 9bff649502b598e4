<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kestrune</name>
    <message>
        <source>about_contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>about_copyright %lld</source>
        <translation>© %lld Kestrune</translation>
    </message>
    <message>
        <source>about_description</source>
        <translation>Kestrune hält Ihren gewählten Browser und Ihr E-Mail-Programm als Standard fest und meldet sich, wenn ein anderes Programm sie ändert.</translation>
    </message>
    <message>
        <source>about_rights</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>about_support</source>
        <translation>Projekt unterstützen</translation>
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
        <translation>Ihr Standardbrowser wurde zu %@ geändert. Möchten Sie wieder zu %@ wechseln?</translation>
    </message>
    <message>
        <source>alert_browser_changed_title</source>
        <translation>Standardbrowser geändert</translation>
    </message>
    <message>
        <source>alert_button_change_back</source>
        <translation>Zurückwechseln</translation>
    </message>
    <message>
        <source>alert_button_keep %@</source>
        <translation>%@ behalten</translation>
    </message>
    <message>
        <source>alert_email_changed_message %@ %@</source>
        <translation>Ihr Standard-E-Mail-Programm wurde zu %@ geändert. Möchten Sie wieder zu %@ wechseln?</translation>
    </message>
    <message>
        <source>alert_email_changed_title</source>
        <translation>Standard-E-Mail-Programm geändert</translation>
    </message>
    <message>
        <source>browser_already_default</source>
        <translation>Bereits der Standardbrowser</translation>
    </message>
    <message>
        <source>browser_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>browser_changes_detected</source>
        <translation>Erkannte Änderungen</translation>
    </message>
    <message>
        <source>browser_check_interval</source>
        <translation>Prüfintervall</translation>
    </message>
    <message>
        <source>browser_check_on_login</source>
        <translation>Bei der Anmeldung prüfen</translation>
    </message>
    <message>
        <source>browser_check_on_unlock</source>
        <translation>Nach dem Entsperren des Bildschirms prüfen</translation>
    </message>
    <message>
        <source>browser_check_on_wake</source>
        <translation>Nach dem Aufwachen aus dem Ruhezustand prüfen</translation>
    </message>
    <message>
        <source>browser_current</source>
        <translation>Standardbrowser</translation>
    </message>
    <message>
        <source>browser_currently_snoozed</source>
        <translation>Schlummert gerade</translation>
    </message>
    <message>
        <source>browser_enable_monitoring</source>
        <translation>Überwachung aktivieren</translation>
    </message>
    <message>
        <source>browser_event_monitoring_title</source>
        <translation>Prüfung bei Ereignissen</translation>
    </message>
    <message>
        <source>browser_last_change</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>browser_monitoring_title</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>browser_no_browsers</source>
        <translation>Es wurden keine Browser gefunden.</translation>
    </message>
    <message>
        <source>browser_none</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>browser_none_detected</source>
        <translation>Keiner erkannt</translation>
    </message>
    <message>
        <source>browser_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>browser_refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>browser_refresh_alert_message %lld</source>
        <translation>Gefundene Browser: %lld</translation>
    </message>
    <message>
        <source>browser_refresh_alert_title</source>
        <translation>Browser aktualisiert</translation>
    </message>
    <message>
        <source>browser_reset_snooze</source>
        <translation>Schlummern beenden</translation>
    </message>
    <message>
        <source>browser_select_description</source>
        <translation>Kestrune achtet darauf, dass dieser Browser Ihr Standard bleibt, und bietet an, ihn zurückzusetzen, wenn ein anderes Programm übernimmt.</translation>
    </message>
    <message>
        <source>browser_select_target</source>
        <translation>Zu schützender Browser</translation>
    </message>
    <message>
        <source>browser_select_to_enable</source>
        <translation>Wählen Sie einen Zielbrowser, um die Überwachung zu aktivieren.</translation>
    </message>
    <message>
        <source>browser_set_failed</source>
        <translation>Dieser Browser konnte nicht als Standard festgelegt werden.</translation>
    </message>
    <message>
        <source>browser_set_now</source>
        <translation>Jetzt als Standard festlegen</translation>
    </message>
    <message>
        <source>browser_snooze_description</source>
        <translation>Wenn Sie einen geänderten Standardbrowser behalten, bleibt Kestrune so lange still.</translation>
    </message>
    <message>
        <source>browser_snooze_duration</source>
        <translation>Schlummerdauer</translation>
    </message>
    <message>
        <source>browser_snooze_title</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>browser_statistics_title</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>browser_status_title</source>
        <translation>Aktueller Status</translation>
    </message>
    <message>
        <source>browser_stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>browser_target_title</source>
        <translation>Zielbrowser</translation>
    </message>
    <message>
        <source>browser_waiting_prompt</source>
        <translation>Warten, bis die Änderung wirksam wird …</translation>
    </message>
    <message>
        <source>email_already_default</source>
        <translation>Bereits das Standard-E-Mail-Programm</translation>
    </message>
    <message>
        <source>email_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>email_changes_detected</source>
        <translation>Erkannte Änderungen</translation>
    </message>
    <message>
        <source>email_check_interval</source>
        <translation>Prüfintervall</translation>
    </message>
    <message>
        <source>email_check_on_login</source>
        <translation>Bei der Anmeldung prüfen</translation>
    </message>
    <message>
        <source>email_check_on_unlock</source>
        <translation>Nach dem Entsperren des Bildschirms prüfen</translation>
    </message>
    <message>
        <source>email_check_on_wake</source>
        <translation>Nach dem Aufwachen aus dem Ruhezustand prüfen</translation>
    </message>
    <message>
        <source>email_current</source>
        <translation>Standard-E-Mail-Programm</translation>
    </message>
    <message>
        <source>email_currently_snoozed</source>
        <translation>Schlummert gerade</translation>
    </message>
    <message>
        <source>email_enable_monitoring</source>
        <translation>Überwachung aktivieren</translation>
    </message>
    <message>
        <source>email_event_monitoring_title</source>
        <translation>Prüfung bei Ereignissen</translation>
    </message>
    <message>
        <source>email_last_change</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>email_monitoring_title</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>email_no_clients</source>
        <translation>Es wurden keine E-Mail-Programme gefunden.</translation>
    </message>
    <message>
        <source>email_none</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>email_none_detected</source>
        <translation>Keines erkannt</translation>
    </message>
    <message>
        <source>email_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>email_refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>email_refresh_alert_message %lld</source>
        <translation>Gefundene E-Mail-Programme: %lld</translation>
    </message>
    <message>
        <source>email_refresh_alert_title</source>
        <translation>E-Mail-Programme aktualisiert</translation>
    </message>
    <message>
        <source>email_reset_snooze</source>
        <translation>Schlummern beenden</translation>
    </message>
    <message>
        <source>email_select_description</source>
        <translation>Kestrune achtet darauf, dass dieses E-Mail-Programm Ihr Standard bleibt, und bietet an, es zurückzusetzen, wenn ein anderes Programm übernimmt.</translation>
    </message>
    <message>
        <source>email_select_target</source>
        <translation>Zu schützendes E-Mail-Programm</translation>
    </message>
    <message>
        <source>email_select_to_enable</source>
        <translation>Wählen Sie ein Ziel-E-Mail-Programm, um die Überwachung zu aktivieren.</translation>
    </message>
    <message>
        <source>email_set_failed</source>
        <translation>Dieses E-Mail-Programm konnte nicht als Standard festgelegt werden.</translation>
    </message>
    <message>
        <source>email_set_now</source>
        <translation>Jetzt als Standard festlegen</translation>
    </message>
    <message>
        <source>email_snooze_description</source>
        <translation>Wenn Sie ein geändertes Standard-E-Mail-Programm behalten, bleibt Kestrune so lange still.</translation>
    </message>
    <message>
        <source>email_snooze_duration</source>
        <translation>Schlummerdauer</translation>
    </message>
    <message>
        <source>email_snooze_title</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>email_statistics_title</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>email_status_title</source>
        <translation>Aktueller Status</translation>
    </message>
    <message>
        <source>email_stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>email_target_title</source>
        <translation>Ziel-E-Mail-Programm</translation>
    </message>
    <message>
        <source>email_waiting_prompt</source>
        <translation>Warten, bis die Änderung wirksam wird …</translation>
    </message>
    <message>
        <source>feedback_description</source>
        <translation>Ihr Feedback hilft, Kestrune besser zu machen. Sagen Sie uns, was gut funktioniert, was nicht und was Sie sich wünschen.</translation>
    </message>
    <message>
        <source>feedback_error_message</source>
        <translation>Ihr Feedback konnte nicht gesendet werden. Bitte prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>feedback_error_title</source>
        <translation>Feedback nicht gesendet</translation>
    </message>
    <message>
        <source>feedback_mood_delighted</source>
        <translation>Begeistert</translation>
    </message>
    <message>
        <source>feedback_mood_happy</source>
        <translation>Zufrieden</translation>
    </message>
    <message>
        <source>feedback_mood_neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>feedback_mood_unhappy</source>
        <translation>Unzufrieden</translation>
    </message>
    <message>
        <source>feedback_mood_very_unhappy</source>
        <translation>Sehr unzufrieden</translation>
    </message>
    <message>
        <source>feedback_not_set_up_message</source>
        <translation>Das Senden von Feedback ist in dieser Kopie von Kestrune nicht eingerichtet.</translation>
    </message>
    <message>
        <source>feedback_question</source>
        <translation>Wie gefällt Ihnen Kestrune?</translation>
    </message>
    <message>
        <source>feedback_send</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>feedback_sending</source>
        <translation>Wird gesendet …</translation>
    </message>
    <message>
        <source>feedback_sent_message</source>
        <translation>Ihr Feedback wurde gesendet.</translation>
    </message>
    <message>
        <source>feedback_sent_title</source>
        <translation>Vielen Dank!</translation>
    </message>
    <message>
        <source>feedback_tag_cool_app</source>
        <translation>Tolle App</translation>
    </message>
    <message>
        <source>feedback_tag_idea</source>
        <translation>Idee</translation>
    </message>
    <message>
        <source>feedback_tag_issue</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>feedback_tag_label</source>
        <translation>Worum geht es?</translation>
    </message>
    <message>
        <source>feedback_tag_other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>feedback_tag_translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>feedback_text_placeholder</source>
        <translation>Schreiben Sie hier Ihre Nachricht …</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>general_appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>general_appearance_dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>general_appearance_light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>general_appearance_system</source>
        <translation>System</translation>
    </message>
    <message>
        <source>general_buy_coffee</source>
        <translation>Spendier mir einen Kaffee</translation>
    </message>
    <message>
        <source>general_cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>general_check_at_startup</source>
        <translation>Beim Start suchen</translation>
    </message>
    <message>
        <source>general_check_for_updates</source>
        <translation>Jetzt nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>general_colored_icon</source>
        <translation>Farbiges Symbol im Infobereich</translation>
    </message>
    <message>
        <source>general_delete_logs</source>
        <translation>Änderungsprotokoll löschen</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_button</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_message</source>
        <translation>Alle Einträge des Änderungsprotokolls werden gelöscht, ebenso aufbewahrte Kopien eines unlesbaren Änderungsprotokolls. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_title</source>
        <translation>Änderungsprotokoll löschen?</translation>
    </message>
    <message>
        <source>general_description</source>
        <translation>Kestrune sorgt dafür, dass Ihr Standardbrowser und Ihr Standard-E-Mail-Programm so bleiben, wie Sie sie gewählt haben.</translation>
    </message>
    <message>
        <source>general_feature_1</source>
        <translation>Schützt Ihren Standardbrowser und Ihr Standard-E-Mail-Programm</translation>
    </message>
    <message>
        <source>general_feature_2</source>
        <translation>Warnt Sie, wenn ein anderes Programm sie ändert</translation>
    </message>
    <message>
        <source>general_feature_3</source>
        <translation>Prüft regelmäßig sowie beim Aufwachen, Entsperren und Anmelden</translation>
    </message>
    <message>
        <source>general_feature_4</source>
        <translation>Stellt Ihre Wahl mit einem Klick wieder her</translation>
    </message>
    <message>
        <source>general_feature_5</source>
        <translation>Zählt und protokolliert jede Änderung</translation>
    </message>
    <message>
        <source>general_features_title</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>general_language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>general_launch_at_login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>general_launch_at_login_failed</source>
        <translation>„Beim Anmelden starten“ konnte nicht geändert werden. Der Schalter zeigt, was der Desktop tun wird.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_control</source>
        <translation>Der Pfad von Kestrune enthält ein Steuerzeichen, daher kann ein Autostart-Eintrag ihn nicht nennen. Verschieben Sie Kestrune in einen Ordner mit einem einfachen Namen.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_not_utf8</source>
        <translation>Der Pfad von Kestrune enthält Zeichen, die kein UTF-8 sind, daher kann ein Autostart-Eintrag ihn nicht nennen. Verschieben Sie Kestrune in einen Ordner mit einem einfachen Namen.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_percent</source>
        <translation>Der Pfad von Kestrune enthält ein „%“-Zeichen, und Desktops starten ein solches Programm nicht beim Anmelden. Verschieben Sie Kestrune in einen Ordner ohne dieses Zeichen.</translation>
    </message>
    <message>
        <source>general_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>general_reset_counters</source>
        <translation>Änderungszähler zurücksetzen</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_button</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_message</source>
        <translation>Beide Änderungszähler werden auf null gesetzt und die Daten der letzten Änderungen entfernt.</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_title</source>
        <translation>Änderungszähler zurücksetzen?</translation>
    </message>
    <message>
        <source>general_reset_settings</source>
        <translation>Alle Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_button</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_message</source>
        <translation>Überwachung, Prüfintervalle, Schlummerdauer, die Prüfungen beim Aufwachen, Entsperren und Anmelden, die Symbolfarbe, der Start beim Anmelden, das Erscheinungsbild, die Aktualisierungseinstellungen und die Sprache werden auf ihre Standardwerte zurückgesetzt. Ihr gewählter Browser und Ihr E-Mail-Programm, die Zähler und das Änderungsprotokoll bleiben erhalten.</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_title</source>
        <translation>Alle Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>general_reset_title</source>
        <translation>Zurücksetzen und Wartung</translation>
    </message>
    <message>
        <source>general_reset_update_reminder_snooze</source>
        <translation>Aktualisierungserinnerung zurücksetzen</translation>
    </message>
    <message>
        <source>general_settings_title</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>general_support_description</source>
        <translation>Kestrune ist kostenlos. Wenn es Ihnen nützt, können Sie die Entwicklung mit einer kleinen Spende unterstützen.</translation>
    </message>
    <message>
        <source>general_support_title</source>
        <translation>Kestrune unterstützen</translation>
    </message>
    <message>
        <source>general_update_check_interval</source>
        <translation>Automatisch suchen</translation>
    </message>
    <message>
        <source>general_updates_title</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>interval_daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>interval_every_10_minutes</source>
        <translation>Alle 10 Minuten</translation>
    </message>
    <message>
        <source>interval_every_5_minutes</source>
        <translation>Alle 5 Minuten</translation>
    </message>
    <message>
        <source>interval_every_hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message>
        <source>interval_every_minute</source>
        <translation>Jede Minute</translation>
    </message>
    <message>
        <source>interval_none</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>log_clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>log_clear_cancel_button</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>log_clear_confirm_button</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>log_clear_confirm_message</source>
        <translation>Damit werden alle aufgezeichneten Änderungen entfernt, unabhängig vom Filter. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>log_clear_confirm_title</source>
        <translation>Alle Protokolle löschen?</translation>
    </message>
    <message>
        <source>log_empty_description</source>
        <translation>Wenn ein anderes Programm Ihren Standardbrowser oder Ihr Standard-E-Mail-Programm ändert, wird die Änderung hier festgehalten.</translation>
    </message>
    <message>
        <source>log_empty_title</source>
        <translation>Keine Änderungen protokolliert</translation>
    </message>
    <message>
        <source>log_export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>log_export_failed_message %@</source>
        <translation>Das Protokoll konnte nicht gespeichert werden: %@</translation>
    </message>
    <message>
        <source>log_export_failed_title</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>log_export_filename</source>
        <translation>Kestrune-Protokoll</translation>
    </message>
    <message>
        <source>log_filter_all</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>log_filter_browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>log_filter_email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>log_filter_label</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>log_refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>menu_about</source>
        <translation>Über Kestrune</translation>
    </message>
    <message>
        <source>menu_quit</source>
        <translation>Kestrune beenden</translation>
    </message>
    <message>
        <source>menu_settings</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>snooze_15_minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>snooze_1_hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>snooze_30_minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>snooze_4_hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>snooze_rest_of_today</source>
        <translation>Rest des Tages</translation>
    </message>
    <message>
        <source>status_default_browser</source>
        <translation>Standardbrowser</translation>
    </message>
    <message>
        <source>status_default_email</source>
        <translation>Standard-E-Mail-Programm</translation>
    </message>
    <message>
        <source>status_mismatch</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>status_none</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>status_not_protected</source>
        <translation>Nicht geschützt</translation>
    </message>
    <message>
        <source>status_protected</source>
        <translation>Geschützt</translation>
    </message>
    <message>
        <source>status_row_heading %@ %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>status_should_be %@</source>
        <translation>Sollte sein: %@</translation>
    </message>
    <message>
        <source>tab_browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>tab_email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>tab_feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>tab_general</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>tab_log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>update_available_message</source>
        <translation>Eine neue Version von Kestrune, **%@**, ist verfügbar.</translation>
    </message>
    <message>
        <source>update_available_title</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>update_brew_command_hint</source>
        <translation>Führen Sie diesen Befehl im Terminal aus, um zu aktualisieren:</translation>
    </message>
    <message>
        <source>update_brew_hint</source>
        <translation>Mit Homebrew installiert</translation>
    </message>
    <message>
        <source>update_copy_command</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message>
        <source>update_interval_12h</source>
        <translation>Alle 12 Stunden</translation>
    </message>
    <message>
        <source>update_interval_6h</source>
        <translation>Alle 6 Stunden</translation>
    </message>
    <message>
        <source>update_interval_daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>update_interval_never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>update_interval_weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>update_later_button</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>update_no_updates_message</source>
        <translation>Sie verwenden die neueste Version von Kestrune.</translation>
    </message>
    <message>
        <source>update_no_updates_title</source>
        <translation>Keine Aktualisierungen verfügbar</translation>
    </message>
    <message>
        <source>updater_check_failed</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>updater_checking</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>updater_close_button</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>updater_current_version %@</source>
        <translation>Kestrune %@ ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>updater_failure_no_data</source>
        <translation>Der Update-Feed hat keine Daten gesendet.</translation>
    </message>
    <message>
        <source>updater_failure_unreadable</source>
        <translation>Der Update-Feed konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>updater_open_download</source>
        <translation>Download-Seite</translation>
    </message>
    <message>
        <source>updater_open_release_notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>updater_title</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>updater_up_to_date</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>updater_update_available</source>
        <translation>Eine neue Version von Kestrune ist verfügbar!</translation>
    </message>
    <message>
        <source>updater_version_info %@ %@</source>
        <translation>Version %@ ist verfügbar. Sie haben Version %@.</translation>
    </message>
    <message>
        <source>window_about_title</source>
        <translation>Über Kestrune</translation>
    </message>
    <message>
        <source>window_settings_title</source>
        <translation>Einstellungen</translation>
    </message>
</context>
</TS>
