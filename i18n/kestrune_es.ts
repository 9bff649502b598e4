<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Kestrune</name>
    <message>
        <source>alert_browser_changed_message %@ %@</source>
        <translation>Tu navegador predeterminado se cambió a %@. ¿Quieres volver a %@?</translation>
    </message>
    <message>
        <source>alert_browser_changed_title</source>
        <translation>Navegador predeterminado cambiado</translation>
    </message>
    <message>
        <source>alert_button_change_back</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>alert_button_keep %@</source>
        <translation>Mantener %@</translation>
    </message>
    <message>
        <source>alert_email_changed_message %@ %@</source>
        <translation>Tu cliente de correo predeterminado se cambió a %@. ¿Quieres volver a %@?</translation>
    </message>
    <message>
        <source>alert_email_changed_title</source>
        <translation>Cliente de correo predeterminado cambiado</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>interval_daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>interval_every_10_minutes</source>
        <translation>Cada 10 minutos</translation>
    </message>
    <message>
        <source>interval_every_5_minutes</source>
        <translation>Cada 5 minutos</translation>
    </message>
    <message>
        <source>interval_every_hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>interval_every_minute</source>
        <translation>Cada minuto</translation>
    </message>
    <message>
        <source>interval_none</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>menu_about</source>
        <translation>Acerca de Kestrune</translation>
    </message>
    <message>
        <source>menu_quit</source>
        <translation>Salir de Kestrune</translation>
    </message>
    <message>
        <source>menu_settings</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>snooze_15_minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>snooze_1_hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>snooze_30_minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>snooze_4_hours</source>
        <translation>4 horas</translation>
    </message>
    <message>
        <source>snooze_rest_of_today</source>
        <translation>El resto del día</translation>
    </message>
    <message>
        <source>status_default_browser</source>
        <translation>Navegador predeterminado</translation>
    </message>
    <message>
        <source>status_default_email</source>
        <translation>Cliente de correo predeterminado</translation>
    </message>
    <message>
        <source>status_mismatch</source>
        <translation>No coincide</translation>
    </message>
    <message>
        <source>status_none</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>status_not_protected</source>
        <translation>No protegido</translation>
    </message>
    <message>
        <source>status_protected</source>
        <translation>Protegido</translation>
    </message>
    <message>
        <source>status_should_be %@</source>
        <translation>Debería ser: %@</translation>
    </message>
    <message>
        <source>tab_browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>tab_email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>tab_feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>tab_general</source>
        <translation>General</translation>
    </message>
    <message>
        <source>tab_log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>window_about_title</source>
        <translation>Acerca de Kestrune</translation>
    </message>
    <message>
        <source>window_settings_title</source>
        <translation>Ajustes</translation>
    </message>
</context>
</TS>
