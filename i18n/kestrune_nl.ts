<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Kestrune</name>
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
        <source>feedback_title</source>
        <translation>Feedback</translation>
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
        <source>window_about_title</source>
        <translation>Over Kestrune</translation>
    </message>
    <message>
        <source>window_settings_title</source>
        <translation>Instellingen</translation>
    </message>
</context>
</TS>
