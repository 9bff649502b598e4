<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Kestrune houdt je gekozen browser en e-mailprogramma als standaard en laat het je weten wanneer een ander programma ze wijzigt.</translation>
    </message>
    <message>
        <source>about_rights</source>
        <translation>Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>about_support</source>
        <translation>Steun het project</translation>
    </message>
    <message>
        <source>about_version</source>
        <translation>Versie %@ (%@)</translation>
    </message>
    <message>
        <source>about_website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>alert_browser_changed_message %@ %@</source>
        <translation>Je standaardbrowser is gewijzigd in %@. Wil je terug naar %@?</translation>
    </message>
    <message>
        <source>alert_browser_changed_title</source>
        <translation>Standaardbrowser gewijzigd</translation>
    </message>
    <message>
        <source>alert_button_change_back</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>alert_button_keep %@</source>
        <translation>%@ behouden</translation>
    </message>
    <message>
        <source>alert_email_changed_message %@ %@</source>
        <translation>Je standaard e-mailprogramma is gewijzigd in %@. Wil je terug naar %@?</translation>
    </message>
    <message>
        <source>alert_email_changed_title</source>
        <translation>Standaard e-mailprogramma gewijzigd</translation>
    </message>
    <message>
        <source>browser_already_default</source>
        <translation>Al de standaardbrowser</translation>
    </message>
    <message>
        <source>browser_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>browser_changes_detected</source>
        <translation>Gevonden wijzigingen</translation>
    </message>
    <message>
        <source>browser_check_interval</source>
        <translation>Controle-interval</translation>
    </message>
    <message>
        <source>browser_check_on_login</source>
        <translation>Controleren bij inloggen</translation>
    </message>
    <message>
        <source>browser_check_on_unlock</source>
        <translation>Controleren na ontgrendelen van het scherm</translation>
    </message>
    <message>
        <source>browser_check_on_wake</source>
        <translation>Controleren na de slaapstand</translation>
    </message>
    <message>
        <source>browser_current</source>
        <translation>Standaardbrowser</translation>
    </message>
    <message>
        <source>browser_currently_snoozed</source>
        <translation>Sluimert nu</translation>
    </message>
    <message>
        <source>browser_enable_monitoring</source>
        <translation>Bewaking inschakelen</translation>
    </message>
    <message>
        <source>browser_event_monitoring_title</source>
        <translation>Controles bij gebeurtenissen</translation>
    </message>
    <message>
        <source>browser_last_change</source>
        <translation>Laatste wijziging</translation>
    </message>
    <message>
        <source>browser_monitoring_title</source>
        <translation>Bewaking</translation>
    </message>
    <message>
        <source>browser_no_browsers</source>
        <translation>Er zijn geen browsers gevonden.</translation>
    </message>
    <message>
        <source>browser_none</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>browser_none_detected</source>
        <translation>Geen gevonden</translation>
    </message>
    <message>
        <source>browser_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>browser_refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>browser_refresh_alert_message %lld</source>
        <translation>Gevonden browsers: %lld</translation>
    </message>
    <message>
        <source>browser_refresh_alert_title</source>
        <translation>Browsers vernieuwd</translation>
    </message>
    <message>
        <source>browser_reset_snooze</source>
        <translation>Sluimeren beëindigen</translation>
    </message>
    <message>
        <source>browser_select_description</source>
        <translation>Kestrune let erop dat deze browser je standaard blijft en biedt aan hem terug te zetten als een ander programma het overneemt.</translation>
    </message>
    <message>
        <source>browser_select_target</source>
        <translation>Te beschermen browser</translation>
    </message>
    <message>
        <source>browser_select_to_enable</source>
        <translation>Kies een doelbrowser om de bewaking in te schakelen.</translation>
    </message>
    <message>
        <source>browser_set_failed</source>
        <translation>Deze browser kon niet als standaard worden ingesteld.</translation>
    </message>
    <message>
        <source>browser_set_now</source>
        <translation>Nu als standaard instellen</translation>
    </message>
    <message>
        <source>browser_snooze_description</source>
        <translation>Als je een gewijzigde standaardbrowser houdt, blijft Kestrune zo lang stil.</translation>
    </message>
    <message>
        <source>browser_snooze_duration</source>
        <translation>Sluimerduur</translation>
    </message>
    <message>
        <source>browser_snooze_title</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>browser_statistics_title</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>browser_status_title</source>
        <translation>Huidige status</translation>
    </message>
    <message>
        <source>browser_stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>browser_target_title</source>
        <translation>Doelbrowser</translation>
    </message>
    <message>
        <source>browser_waiting_prompt</source>
        <translation>Wachten tot de wijziging van kracht is…</translation>
    </message>
    <message>
        <source>email_already_default</source>
        <translation>Al het standaard e-mailprogramma</translation>
    </message>
    <message>
        <source>email_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>email_changes_detected</source>
        <translation>Gevonden wijzigingen</translation>
    </message>
    <message>
        <source>email_check_interval</source>
        <translation>Controle-interval</translation>
    </message>
    <message>
        <source>email_check_on_login</source>
        <translation>Controleren bij inloggen</translation>
    </message>
    <message>
        <source>email_check_on_unlock</source>
        <translation>Controleren na ontgrendelen van het scherm</translation>
    </message>
    <message>
        <source>email_check_on_wake</source>
        <translation>Controleren na de slaapstand</translation>
    </message>
    <message>
        <source>email_current</source>
        <translation>Standaard e-mailprogramma</translation>
    </message>
    <message>
        <source>email_currently_snoozed</source>
        <translation>Sluimert nu</translation>
    </message>
    <message>
        <source>email_enable_monitoring</source>
        <translation>Bewaking inschakelen</translation>
    </message>
    <message>
        <source>email_event_monitoring_title</source>
        <translation>Controles bij gebeurtenissen</translation>
    </message>
    <message>
        <source>email_last_change</source>
        <translation>Laatste wijziging</translation>
    </message>
    <message>
        <source>email_monitoring_title</source>
        <translation>Bewaking</translation>
    </message>
    <message>
        <source>email_no_clients</source>
        <translation>Er zijn geen e-mailprogramma’s gevonden.</translation>
    </message>
    <message>
        <source>email_none</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>email_none_detected</source>
        <translation>Geen gevonden</translation>
    </message>
    <message>
        <source>email_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>email_refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>email_refresh_alert_message %lld</source>
        <translation>Gevonden e-mailprogramma’s: %lld</translation>
    </message>
    <message>
        <source>email_refresh_alert_title</source>
        <translation>E-mailprogramma’s vernieuwd</translation>
    </message>
    <message>
        <source>email_reset_snooze</source>
        <translation>Sluimeren beëindigen</translation>
    </message>
    <message>
        <source>email_select_description</source>
        <translation>Kestrune let erop dat dit e-mailprogramma je standaard blijft en biedt aan het terug te zetten als een ander programma het overneemt.</translation>
    </message>
    <message>
        <source>email_select_target</source>
        <translation>Te beschermen e-mailprogramma</translation>
    </message>
    <message>
        <source>email_select_to_enable</source>
        <translation>Kies een doel-e-mailprogramma om de bewaking in te schakelen.</translation>
    </message>
    <message>
        <source>email_set_failed</source>
        <translation>Dit e-mailprogramma kon niet als standaard worden ingesteld.</translation>
    </message>
    <message>
        <source>email_set_now</source>
        <translation>Nu als standaard instellen</translation>
    </message>
    <message>
        <source>email_snooze_description</source>
        <translation>Als je een gewijzigd standaard e-mailprogramma houdt, blijft Kestrune zo lang stil.</translation>
    </message>
    <message>
        <source>email_snooze_duration</source>
        <translation>Sluimerduur</translation>
    </message>
    <message>
        <source>email_snooze_title</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>email_statistics_title</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>email_status_title</source>
        <translation>Huidige status</translation>
    </message>
    <message>
        <source>email_stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>email_target_title</source>
        <translation>Doel-e-mailprogramma</translation>
    </message>
    <message>
        <source>email_waiting_prompt</source>
        <translation>Wachten tot de wijziging van kracht is…</translation>
    </message>
    <message>
        <source>feedback_description</source>
        <translation>Je feedback helpt Kestrune beter te maken. Vertel ons wat werkt, wat niet en wat je graag zou zien.</translation>
    </message>
    <message>
        <source>feedback_error_message</source>
        <translation>Je feedback kon niet worden verstuurd. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>feedback_error_title</source>
        <translation>Feedback niet verstuurd</translation>
    </message>
    <message>
        <source>feedback_mood_delighted</source>
        <translation>Enthousiast</translation>
    </message>
    <message>
        <source>feedback_mood_happy</source>
        <translation>Tevreden</translation>
    </message>
    <message>
        <source>feedback_mood_neutral</source>
        <translation>Neutraal</translation>
    </message>
    <message>
        <source>feedback_mood_unhappy</source>
        <translation>Ontevreden</translation>
    </message>
    <message>
        <source>feedback_mood_very_unhappy</source>
        <translation>Zeer ontevreden</translation>
    </message>
    <message>
        <source>feedback_not_set_up_message</source>
        <translation>Het versturen van feedback is niet ingesteld in dit exemplaar van Kestrune.</translation>
    </message>
    <message>
        <source>feedback_question</source>
        <translation>Wat vind je van Kestrune?</translation>
    </message>
    <message>
        <source>feedback_send</source>
        <translation>Feedback versturen</translation>
    </message>
    <message>
        <source>feedback_sending</source>
        <translation>Versturen…</translation>
    </message>
    <message>
        <source>feedback_sent_message</source>
        <translation>Je feedback is verstuurd.</translation>
    </message>
    <message>
        <source>feedback_sent_title</source>
        <translation>Bedankt!</translation>
    </message>
    <message>
        <source>feedback_tag_cool_app</source>
        <translation>Toffe app</translation>
    </message>
    <message>
        <source>feedback_tag_idea</source>
        <translation>Idee</translation>
    </message>
    <message>
        <source>feedback_tag_issue</source>
        <translation>Probleem</translation>
    </message>
    <message>
        <source>feedback_tag_label</source>
        <translation>Waar gaat het over?</translation>
    </message>
    <message>
        <source>feedback_tag_other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>feedback_tag_translation</source>
        <translation>Vertaling</translation>
    </message>
    <message>
        <source>feedback_text_placeholder</source>
        <translation>Schrijf hier je bericht…</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>general_appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>general_appearance_dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>general_appearance_light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>general_appearance_system</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>general_buy_coffee</source>
        <translation>Trakteer me op koffie</translation>
    </message>
    <message>
        <source>general_cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>general_check_at_startup</source>
        <translation>Controleren bij opstarten</translation>
    </message>
    <message>
        <source>general_check_for_updates</source>
        <translation>Nu controleren op updates</translation>
    </message>
    <message>
        <source>general_colored_icon</source>
        <translation>Gekleurd pictogram in het systeemvak</translation>
    </message>
    <message>
        <source>general_delete_logs</source>
        <translation>Wijzigingslogboek verwijderen</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_button</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_message</source>
        <translation>Alle items van het wijzigingslogboek worden verwijderd, samen met bewaarde kopieën van een onleesbaar logboek. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_title</source>
        <translation>Wijzigingslogboek verwijderen?</translation>
    </message>
    <message>
        <source>general_description</source>
        <translation>Kestrune houdt je standaardwebbrowser en standaard-e-mailprogramma zoals je ze hebt gekozen.</translation>
    </message>
    <message>
        <source>general_feature_1</source>
        <translation>Beschermt je standaardbrowser en standaard-e-mailprogramma</translation>
    </message>
    <message>
        <source>general_feature_2</source>
        <translation>Waarschuwt je wanneer een ander programma ze wijzigt</translation>
    </message>
    <message>
        <source>general_feature_3</source>
        <translation>Controleert regelmatig en bij ontwaken, ontgrendelen en inloggen</translation>
    </message>
    <message>
        <source>general_feature_4</source>
        <translation>Zet je keuze met één klik terug</translation>
    </message>
    <message>
        <source>general_feature_5</source>
        <translation>Telt en registreert elke wijziging</translation>
    </message>
    <message>
        <source>general_features_title</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>general_language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>general_launch_at_login</source>
        <translation>Starten bij inloggen</translation>
    </message>
    <message>
        <source>general_launch_at_login_failed</source>
        <translation>‘Starten bij inloggen’ kon niet worden gewijzigd. De schakelaar toont wat het bureaublad zal doen.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_control</source>
        <translation>Het pad van Kestrune bevat een stuurteken, dus een autostart-item kan het niet noemen. Verplaats Kestrune naar een map met een gewone naam.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_not_utf8</source>
        <translation>Het pad van Kestrune bevat tekens die geen UTF-8 zijn, dus een autostart-item kan het niet noemen. Verplaats Kestrune naar een map met een gewone naam.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_percent</source>
        <translation>Het pad van Kestrune bevat een ‘%’-teken, en bureaubladen starten zo’n programma niet bij het inloggen. Verplaats Kestrune naar een map zonder dit teken.</translation>
    </message>
    <message>
        <source>general_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>general_reset_counters</source>
        <translation>Wijzigingstellers herstellen</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_button</source>
        <translation>Tellers herstellen</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_message</source>
        <translation>Beide wijzigingstellers gaan terug naar nul en de datums van de laatste wijzigingen worden verwijderd.</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_title</source>
        <translation>Wijzigingstellers herstellen?</translation>
    </message>
    <message>
        <source>general_reset_settings</source>
        <translation>Alle instellingen herstellen</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_button</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_message</source>
        <translation>Bewaking, controle-intervallen, sluimerduur, de controles bij ontwaken, ontgrendelen en inloggen, de kleur van het pictogram, starten bij inloggen, de weergave, de updatevoorkeuren en de taal gaan terug naar hun standaardwaarden. Je gekozen browser en e-mailprogramma, de tellers en het wijzigingslogboek blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_title</source>
        <translation>Alle instellingen herstellen?</translation>
    </message>
    <message>
        <source>general_reset_title</source>
        <translation>Herstellen en onderhoud</translation>
    </message>
    <message>
        <source>general_reset_update_reminder_snooze</source>
        <translation>Updateherinnering herstellen</translation>
    </message>
    <message>
        <source>general_settings_title</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>general_support_description</source>
        <translation>Kestrune is gratis. Heb je er iets aan, dan kun je de ontwikkeling steunen met een kleine donatie.</translation>
    </message>
    <message>
        <source>general_support_title</source>
        <translation>Steun Kestrune</translation>
    </message>
    <message>
        <source>general_update_check_interval</source>
        <translation>Automatisch controleren</translation>
    </message>
    <message>
        <source>general_updates_title</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>interval_daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>interval_every_10_minutes</source>
        <translation>Elke 10 minuten</translation>
    </message>
    <message>
        <source>interval_every_5_minutes</source>
        <translation>Elke 5 minuten</translation>
    </message>
    <message>
        <source>interval_every_hour</source>
        <translation>Elk uur</translation>
    </message>
    <message>
        <source>interval_every_minute</source>
        <translation>Elke minuut</translation>
    </message>
    <message>
        <source>interval_none</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>log_clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>log_clear_cancel_button</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>log_clear_confirm_button</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>log_clear_confirm_message</source>
        <translation>Hiermee worden alle vastgelegde wijzigingen verwijderd, ongeacht het filter. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>log_clear_confirm_title</source>
        <translation>Alle logboeken wissen?</translation>
    </message>
    <message>
        <source>log_empty_description</source>
        <translation>Wanneer een ander programma je standaardbrowser of e-mailprogramma wijzigt, wordt de wijziging hier vastgelegd.</translation>
    </message>
    <message>
        <source>log_empty_title</source>
        <translation>Geen wijzigingen vastgelegd</translation>
    </message>
    <message>
        <source>log_export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>log_export_failed_message %@</source>
        <translation>Het logboek kon niet worden opgeslagen: %@</translation>
    </message>
    <message>
        <source>log_export_failed_title</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>log_export_filename</source>
        <translation>Kestrune-logboek</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>log_filter_label</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>log_refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>menu_about</source>
        <translation>Over Kestrune</translation>
    </message>
    <message>
        <source>menu_quit</source>
        <translation>Kestrune afsluiten</translation>
    </message>
    <message>
        <source>menu_settings</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>snooze_15_minutes</source>
        <translation>15 minuten</translation>
    </message>
    <message>
        <source>snooze_1_hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>snooze_30_minutes</source>
        <translation>30 minuten</translation>
    </message>
    <message>
        <source>snooze_4_hours</source>
        <translation>4 uur</translation>
    </message>
    <message>
        <source>snooze_rest_of_today</source>
        <translation>Rest van vandaag</translation>
    </message>
    <message>
        <source>status_default_browser</source>
        <translation>Standaardbrowser</translation>
    </message>
    <message>
        <source>status_default_email</source>
        <translation>Standaard e-mailprogramma</translation>
    </message>
    <message>
        <source>status_mismatch</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>status_none</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>status_not_protected</source>
        <translation>Niet beschermd</translation>
    </message>
    <message>
        <source>status_protected</source>
        <translation>Beschermd</translation>
    </message>
    <message>
        <source>status_row_heading %@ %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>status_should_be %@</source>
        <translation>Zou moeten zijn: %@</translation>
    </message>
    <message>
        <source>tab_browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>tab_email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>tab_feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>tab_general</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>tab_log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>update_available_message</source>
        <translation>Er is een nieuwe versie van Kestrune beschikbaar: **%@**.</translation>
    </message>
    <message>
        <source>update_available_title</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>update_brew_command_hint</source>
        <translation>Voer deze opdracht uit in een terminal om bij te werken:</translation>
    </message>
    <message>
        <source>update_brew_hint</source>
        <translation>Geïnstalleerd met Homebrew</translation>
    </message>
    <message>
        <source>update_copy_command</source>
        <translation>Opdracht kopiëren</translation>
    </message>
    <message>
        <source>update_interval_12h</source>
        <translation>Elke 12 uur</translation>
    </message>
    <message>
        <source>update_interval_6h</source>
        <translation>Elke 6 uur</translation>
    </message>
    <message>
        <source>update_interval_daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>update_interval_never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>update_interval_weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>update_later_button</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>update_no_updates_message</source>
        <translation>Je gebruikt de nieuwste versie van Kestrune.</translation>
    </message>
    <message>
        <source>update_no_updates_title</source>
        <translation>Geen updates beschikbaar</translation>
    </message>
    <message>
        <source>updater_check_failed</source>
        <translation>Het zoeken naar updates is mislukt.</translation>
    </message>
    <message>
        <source>updater_checking</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message>
        <source>updater_close_button</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>updater_current_version %@</source>
        <translation>Kestrune %@ is de nieuwste beschikbare versie.</translation>
    </message>
    <message>
        <source>updater_failure_no_data</source>
        <translation>De updatefeed heeft geen gegevens verstuurd.</translation>
    </message>
    <message>
        <source>updater_failure_unreadable</source>
        <translation>De updatefeed kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>updater_open_download</source>
        <translation>Downloadpagina</translation>
    </message>
    <message>
        <source>updater_open_release_notes</source>
        <translation>Release-opmerkingen</translation>
    </message>
    <message>
        <source>updater_title</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>updater_up_to_date</source>
        <translation>U bent helemaal bij!</translation>
    </message>
    <message>
        <source>updater_update_available</source>
        <translation>Er is een nieuwe versie van Kestrune beschikbaar!</translation>
    </message>
    <message>
        <source>updater_version_info %@ %@</source>
        <translation>Versie %@ is beschikbaar. U hebt versie %@.</translation>
    </message>
    <message>
        <source>window_about_title</source>
        <translation>Over Kestrune</translation>
    </message>
    <message>
        <source>window_settings_title</source>
        <translation>Instellingen</translation>
    </message>
</context>
</TS>
