<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Kestrune</name>
    <message>
        <source>alert_browser_changed_message %@ %@</source>
        <translation>Il tuo browser predefinito è stato cambiato in %@. Vuoi tornare a %@?</translation>
    </message>
    <message>
        <source>alert_browser_changed_title</source>
        <translation>Browser predefinito modificato</translation>
    </message>
    <message>
        <source>alert_button_change_back</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>alert_button_keep %@</source>
        <translation>Mantieni %@</translation>
    </message>
    <message>
        <source>alert_email_changed_message %@ %@</source>
        <translation>Il tuo client email predefinito è stato cambiato in %@. Vuoi tornare a %@?</translation>
    </message>
    <message>
        <source>alert_email_changed_title</source>
        <translation>Client email predefinito modificato</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>interval_daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>interval_every_10_minutes</source>
        <translation>Ogni 10 minuti</translation>
    </message>
    <message>
        <source>interval_every_5_minutes</source>
        <translation>Ogni 5 minuti</translation>
    </message>
    <message>
        <source>interval_every_hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>interval_every_minute</source>
        <translation>Ogni minuto</translation>
    </message>
    <message>
        <source>interval_none</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>menu_about</source>
        <translation>Informazioni su Kestrune</translation>
    </message>
    <message>
        <source>menu_quit</source>
        <translation>Esci da Kestrune</translation>
    </message>
    <message>
        <source>menu_settings</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>snooze_15_minutes</source>
        <translation>15 minuti</translation>
    </message>
    <message>
        <source>snooze_1_hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>snooze_30_minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>snooze_4_hours</source>
        <translation>4 ore</translation>
    </message>
    <message>
        <source>snooze_rest_of_today</source>
        <translation>Resto della giornata</translation>
    </message>
    <message>
        <source>status_default_browser</source>
        <translation>Browser predefinito</translation>
    </message>
    <message>
        <source>status_default_email</source>
        <translation>Client email predefinito</translation>
    </message>
    <message>
        <source>status_mismatch</source>
        <translation>Non corrisponde</translation>
    </message>
    <message>
        <source>status_none</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>status_not_protected</source>
        <translation>Non protetto</translation>
    </message>
    <message>
        <source>status_protected</source>
        <translation>Protetto</translation>
    </message>
    <message>
        <source>status_should_be %@</source>
        <translation>Dovrebbe essere: %@</translation>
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
        <translation>Generali</translation>
    </message>
    <message>
        <source>tab_log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>window_about_title</source>
        <translation>Informazioni su Kestrune</translation>
    </message>
    <message>
        <source>window_settings_title</source>
        <translation>Impostazioni</translation>
    </message>
</context>
</TS>
