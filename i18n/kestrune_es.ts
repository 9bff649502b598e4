<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Kestrune</name>
    <message>
        <source>about_contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>about_copyright %lld</source>
        <translation>© %lld Kestrune</translation>
    </message>
    <message>
        <source>about_description</source>
        <translation>Kestrune mantiene el navegador y el cliente de correo que elijas como predeterminados y te avisa cuando otro programa los cambia.</translation>
    </message>
    <message>
        <source>about_rights</source>
        <translation>Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>about_support</source>
        <translation>Apoya el proyecto</translation>
    </message>
    <message>
        <source>about_version</source>
        <translation>Versión %@ (%@)</translation>
    </message>
    <message>
        <source>about_website</source>
        <translation>Sitio web</translation>
    </message>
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
        <source>browser_already_default</source>
        <translation>Ya es el navegador predeterminado</translation>
    </message>
    <message>
        <source>browser_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>browser_changes_detected</source>
        <translation>Cambios detectados</translation>
    </message>
    <message>
        <source>browser_check_interval</source>
        <translation>Intervalo de comprobación</translation>
    </message>
    <message>
        <source>browser_check_on_login</source>
        <translation>Comprobar al iniciar sesión</translation>
    </message>
    <message>
        <source>browser_check_on_unlock</source>
        <translation>Comprobar al desbloquear la pantalla</translation>
    </message>
    <message>
        <source>browser_check_on_wake</source>
        <translation>Comprobar al salir del reposo</translation>
    </message>
    <message>
        <source>browser_current</source>
        <translation>Navegador predeterminado</translation>
    </message>
    <message>
        <source>browser_currently_snoozed</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>browser_enable_monitoring</source>
        <translation>Activar la supervisión</translation>
    </message>
    <message>
        <source>browser_event_monitoring_title</source>
        <translation>Comprobaciones por eventos</translation>
    </message>
    <message>
        <source>browser_last_change</source>
        <translation>Último cambio</translation>
    </message>
    <message>
        <source>browser_monitoring_title</source>
        <translation>Supervisión</translation>
    </message>
    <message>
        <source>browser_no_browsers</source>
        <translation>No se ha encontrado ningún navegador.</translation>
    </message>
    <message>
        <source>browser_none</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>browser_none_detected</source>
        <translation>No se ha detectado ninguno</translation>
    </message>
    <message>
        <source>browser_ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>browser_refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>browser_refresh_alert_message %lld</source>
        <translation>Navegadores encontrados: %lld</translation>
    </message>
    <message>
        <source>browser_refresh_alert_title</source>
        <translation>Navegadores actualizados</translation>
    </message>
    <message>
        <source>browser_reset_snooze</source>
        <translation>Quitar la pausa</translation>
    </message>
    <message>
        <source>browser_select_description</source>
        <translation>Kestrune vigila que este navegador siga siendo el predeterminado y ofrece restablecerlo cuando otro programa lo sustituye.</translation>
    </message>
    <message>
        <source>browser_select_target</source>
        <translation>Navegador que proteger</translation>
    </message>
    <message>
        <source>browser_select_to_enable</source>
        <translation>Elige un navegador objetivo para activar la supervisión.</translation>
    </message>
    <message>
        <source>browser_set_failed</source>
        <translation>No se ha podido establecer este navegador como predeterminado.</translation>
    </message>
    <message>
        <source>browser_set_now</source>
        <translation>Establecer como predeterminado ahora</translation>
    </message>
    <message>
        <source>browser_snooze_description</source>
        <translation>Si conservas un navegador predeterminado cambiado, Kestrune no avisará durante este tiempo.</translation>
    </message>
    <message>
        <source>browser_snooze_duration</source>
        <translation>Duración de la pausa</translation>
    </message>
    <message>
        <source>browser_snooze_title</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>browser_statistics_title</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>browser_status_title</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>browser_stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>browser_target_title</source>
        <translation>Navegador objetivo</translation>
    </message>
    <message>
        <source>browser_waiting_prompt</source>
        <translation>Esperando a que el cambio surta efecto…</translation>
    </message>
    <message>
        <source>email_already_default</source>
        <translation>Ya es el cliente de correo predeterminado</translation>
    </message>
    <message>
        <source>email_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>email_changes_detected</source>
        <translation>Cambios detectados</translation>
    </message>
    <message>
        <source>email_check_interval</source>
        <translation>Intervalo de comprobación</translation>
    </message>
    <message>
        <source>email_check_on_login</source>
        <translation>Comprobar al iniciar sesión</translation>
    </message>
    <message>
        <source>email_check_on_unlock</source>
        <translation>Comprobar al desbloquear la pantalla</translation>
    </message>
    <message>
        <source>email_check_on_wake</source>
        <translation>Comprobar al salir del reposo</translation>
    </message>
    <message>
        <source>email_current</source>
        <translation>Cliente de correo predeterminado</translation>
    </message>
    <message>
        <source>email_currently_snoozed</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>email_enable_monitoring</source>
        <translation>Activar la supervisión</translation>
    </message>
    <message>
        <source>email_event_monitoring_title</source>
        <translation>Comprobaciones por eventos</translation>
    </message>
    <message>
        <source>email_last_change</source>
        <translation>Último cambio</translation>
    </message>
    <message>
        <source>email_monitoring_title</source>
        <translation>Supervisión</translation>
    </message>
    <message>
        <source>email_no_clients</source>
        <translation>No se ha encontrado ningún cliente de correo.</translation>
    </message>
    <message>
        <source>email_none</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>email_none_detected</source>
        <translation>No se ha detectado ninguno</translation>
    </message>
    <message>
        <source>email_ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>email_refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>email_refresh_alert_message %lld</source>
        <translation>Clientes de correo encontrados: %lld</translation>
    </message>
    <message>
        <source>email_refresh_alert_title</source>
        <translation>Clientes de correo actualizados</translation>
    </message>
    <message>
        <source>email_reset_snooze</source>
        <translation>Quitar la pausa</translation>
    </message>
    <message>
        <source>email_select_description</source>
        <translation>Kestrune vigila que este cliente de correo siga siendo el predeterminado y ofrece restablecerlo cuando otro programa lo sustituye.</translation>
    </message>
    <message>
        <source>email_select_target</source>
        <translation>Cliente de correo que proteger</translation>
    </message>
    <message>
        <source>email_select_to_enable</source>
        <translation>Elige un cliente de correo objetivo para activar la supervisión.</translation>
    </message>
    <message>
        <source>email_set_failed</source>
        <translation>No se ha podido establecer este cliente de correo como predeterminado.</translation>
    </message>
    <message>
        <source>email_set_now</source>
        <translation>Establecer como predeterminado ahora</translation>
    </message>
    <message>
        <source>email_snooze_description</source>
        <translation>Si conservas un cliente de correo predeterminado cambiado, Kestrune no avisará durante este tiempo.</translation>
    </message>
    <message>
        <source>email_snooze_duration</source>
        <translation>Duración de la pausa</translation>
    </message>
    <message>
        <source>email_snooze_title</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>email_statistics_title</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>email_status_title</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>email_stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>email_target_title</source>
        <translation>Cliente de correo objetivo</translation>
    </message>
    <message>
        <source>email_waiting_prompt</source>
        <translation>Esperando a que el cambio surta efecto…</translation>
    </message>
    <message>
        <source>feedback_description</source>
        <translation>Tus comentarios ayudan a mejorar Kestrune. Cuéntanos qué funciona, qué no y qué te gustaría ver.</translation>
    </message>
    <message>
        <source>feedback_error_message</source>
        <translation>No se han podido enviar tus comentarios. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>feedback_error_title</source>
        <translation>Comentarios no enviados</translation>
    </message>
    <message>
        <source>feedback_mood_delighted</source>
        <translation>Encantado</translation>
    </message>
    <message>
        <source>feedback_mood_happy</source>
        <translation>Satisfecho</translation>
    </message>
    <message>
        <source>feedback_mood_neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>feedback_mood_unhappy</source>
        <translation>Insatisfecho</translation>
    </message>
    <message>
        <source>feedback_mood_very_unhappy</source>
        <translation>Muy insatisfecho</translation>
    </message>
    <message>
        <source>feedback_not_set_up_message</source>
        <translation>El envío de comentarios no está configurado en esta copia de Kestrune.</translation>
    </message>
    <message>
        <source>feedback_question</source>
        <translation>¿Qué te parece Kestrune?</translation>
    </message>
    <message>
        <source>feedback_send</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>feedback_sending</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>feedback_sent_message</source>
        <translation>Tus comentarios se han enviado.</translation>
    </message>
    <message>
        <source>feedback_sent_title</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>feedback_tag_cool_app</source>
        <translation>App genial</translation>
    </message>
    <message>
        <source>feedback_tag_idea</source>
        <translation>Idea</translation>
    </message>
    <message>
        <source>feedback_tag_issue</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>feedback_tag_label</source>
        <translation>¿De qué se trata?</translation>
    </message>
    <message>
        <source>feedback_tag_other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>feedback_tag_translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>feedback_text_placeholder</source>
        <translation>Escribe aquí tu mensaje…</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>general_appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>general_appearance_dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>general_appearance_light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>general_appearance_system</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>general_buy_coffee</source>
        <translation>Invítame a un café</translation>
    </message>
    <message>
        <source>general_cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>general_check_at_startup</source>
        <translation>Buscar al iniciar</translation>
    </message>
    <message>
        <source>general_check_for_updates</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>general_colored_icon</source>
        <translation>Icono de la bandeja en color</translation>
    </message>
    <message>
        <source>general_delete_logs</source>
        <translation>Eliminar el registro de cambios</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_button</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_message</source>
        <translation>Se eliminan todas las entradas del registro de cambios, junto con las copias guardadas de un registro ilegible. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_title</source>
        <translation>¿Eliminar el registro de cambios?</translation>
    </message>
    <message>
        <source>general_description</source>
        <translation>Kestrune mantiene tu navegador web y tu cliente de correo predeterminados tal como los elegiste.</translation>
    </message>
    <message>
        <source>general_feature_1</source>
        <translation>Protege tu navegador y tu cliente de correo predeterminados</translation>
    </message>
    <message>
        <source>general_feature_2</source>
        <translation>Te avisa cuando otro programa los cambia</translation>
    </message>
    <message>
        <source>general_feature_3</source>
        <translation>Comprueba periódicamente y al reactivar, desbloquear o iniciar sesión</translation>
    </message>
    <message>
        <source>general_feature_4</source>
        <translation>Restaura tu elección con un solo clic</translation>
    </message>
    <message>
        <source>general_feature_5</source>
        <translation>Cuenta y registra cada cambio</translation>
    </message>
    <message>
        <source>general_features_title</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>general_language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>general_launch_at_login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>general_launch_at_login_failed</source>
        <translation>No se pudo cambiar «Abrir al iniciar sesión». El interruptor muestra lo que hará el escritorio.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_control</source>
        <translation>La ruta de Kestrune contiene un carácter de control, así que una entrada de inicio automático no puede nombrarla. Mueve Kestrune a una carpeta con un nombre de texto normal.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_not_utf8</source>
        <translation>La ruta de Kestrune contiene caracteres que no son UTF-8, así que una entrada de inicio automático no puede nombrarla. Mueve Kestrune a una carpeta con un nombre de texto normal.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_percent</source>
        <translation>La ruta de Kestrune contiene el signo «%», y los escritorios no abren un programa así al iniciar sesión. Mueve Kestrune a una carpeta sin ese signo.</translation>
    </message>
    <message>
        <source>general_ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>general_reset_counters</source>
        <translation>Restablecer los contadores de cambios</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_button</source>
        <translation>Restablecer contadores</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_message</source>
        <translation>Ambos contadores de cambios vuelven a cero y se eliminan las fechas de los últimos cambios.</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_title</source>
        <translation>¿Restablecer los contadores de cambios?</translation>
    </message>
    <message>
        <source>general_reset_settings</source>
        <translation>Restablecer todos los ajustes</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_button</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_message</source>
        <translation>La supervisión, los intervalos de comprobación, la duración de la pausa, las comprobaciones al reactivar, desbloquear e iniciar sesión, el color del icono, el inicio al iniciar sesión, la apariencia, las preferencias de actualización y el idioma vuelven a sus valores predeterminados. El navegador y el cliente de correo elegidos, los contadores y el registro de cambios no se modifican.</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_title</source>
        <translation>¿Restablecer todos los ajustes?</translation>
    </message>
    <message>
        <source>general_reset_title</source>
        <translation>Restablecer y mantenimiento</translation>
    </message>
    <message>
        <source>general_reset_update_reminder_snooze</source>
        <translation>Restablecer el recordatorio de actualización</translation>
    </message>
    <message>
        <source>general_settings_title</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>general_support_description</source>
        <translation>Kestrune es gratuito. Si te resulta útil, puedes apoyar su desarrollo con un pequeño donativo.</translation>
    </message>
    <message>
        <source>general_support_title</source>
        <translation>Apoya Kestrune</translation>
    </message>
    <message>
        <source>general_update_check_interval</source>
        <translation>Buscar automáticamente</translation>
    </message>
    <message>
        <source>general_updates_title</source>
        <translation>Actualizaciones</translation>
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
        <source>log_clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>log_clear_cancel_button</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>log_clear_confirm_button</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>log_clear_confirm_message</source>
        <translation>Se eliminarán todos los cambios registrados, sea cual sea el filtro. No se puede deshacer.</translation>
    </message>
    <message>
        <source>log_clear_confirm_title</source>
        <translation>¿Borrar todos los registros?</translation>
    </message>
    <message>
        <source>log_empty_description</source>
        <translation>Cuando otro programa cambie tu navegador o cliente de correo predeterminado, el cambio quedará registrado aquí.</translation>
    </message>
    <message>
        <source>log_empty_title</source>
        <translation>No hay cambios registrados</translation>
    </message>
    <message>
        <source>log_export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>log_export_failed_message %@</source>
        <translation>No se pudo guardar el registro: %@</translation>
    </message>
    <message>
        <source>log_export_failed_title</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>log_export_filename</source>
        <translation>Kestrune-registro</translation>
    </message>
    <message>
        <source>log_filter_all</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>log_filter_browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>log_filter_email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>log_filter_label</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>log_refresh</source>
        <translation>Actualizar</translation>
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
        <source>status_row_heading %@ %@</source>
        <translation>%@: %@</translation>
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
        <source>update_available_message</source>
        <translation>Hay una nueva versión de Kestrune disponible: **%@**.</translation>
    </message>
    <message>
        <source>update_available_title</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>update_brew_command_hint</source>
        <translation>Ejecuta este comando en un terminal para actualizar:</translation>
    </message>
    <message>
        <source>update_brew_hint</source>
        <translation>Instalado con Homebrew</translation>
    </message>
    <message>
        <source>update_copy_command</source>
        <translation>Copiar comando</translation>
    </message>
    <message>
        <source>update_interval_12h</source>
        <translation>Cada 12 horas</translation>
    </message>
    <message>
        <source>update_interval_6h</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>update_interval_daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>update_interval_never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>update_interval_weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>update_later_button</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>update_no_updates_message</source>
        <translation>Estás usando la versión más reciente de Kestrune.</translation>
    </message>
    <message>
        <source>update_no_updates_title</source>
        <translation>No hay actualizaciones</translation>
    </message>
    <message>
        <source>updater_check_failed</source>
        <translation>No se pudo comprobar si hay actualizaciones.</translation>
    </message>
    <message>
        <source>updater_checking</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>updater_close_button</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>updater_current_version %@</source>
        <translation>Kestrune %@ es la versión más reciente disponible.</translation>
    </message>
    <message>
        <source>updater_failure_no_data</source>
        <translation>El canal de actualizaciones no envió datos.</translation>
    </message>
    <message>
        <source>updater_failure_unreadable</source>
        <translation>No se pudo leer el canal de actualizaciones.</translation>
    </message>
    <message>
        <source>updater_open_download</source>
        <translation>Página de descarga</translation>
    </message>
    <message>
        <source>updater_open_release_notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>updater_title</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>updater_up_to_date</source>
        <translation>¡Estás al día!</translation>
    </message>
    <message>
        <source>updater_update_available</source>
        <translation>¡Hay una nueva versión de Kestrune disponible!</translation>
    </message>
    <message>
        <source>updater_version_info %@ %@</source>
        <translation>La versión %@ está disponible. Tienes la versión %@.</translation>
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
