<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Kestrune</name>
    <message>
        <source>about_contact</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>about_copyright %lld</source>
        <translation>© %lld Kestrune</translation>
    </message>
    <message>
        <source>about_description</source>
        <translation>O Kestrune mantém o navegador e o cliente de e-mail que você escolheu como padrão e avisa quando outro programa os altera.</translation>
    </message>
    <message>
        <source>about_rights</source>
        <translation>Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>about_support</source>
        <translation>Apoie o projeto</translation>
    </message>
    <message>
        <source>about_version</source>
        <translation>Versão %@ (%@)</translation>
    </message>
    <message>
        <source>about_website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>alert_browser_changed_message %@ %@</source>
        <translation>Seu navegador padrão foi alterado para %@. Deseja voltar para %@?</translation>
    </message>
    <message>
        <source>alert_browser_changed_title</source>
        <translation>Navegador padrão alterado</translation>
    </message>
    <message>
        <source>alert_button_change_back</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>alert_button_keep %@</source>
        <translation>Manter %@</translation>
    </message>
    <message>
        <source>alert_email_changed_message %@ %@</source>
        <translation>Seu cliente de e-mail padrão foi alterado para %@. Deseja voltar para %@?</translation>
    </message>
    <message>
        <source>alert_email_changed_title</source>
        <translation>Cliente de e-mail padrão alterado</translation>
    </message>
    <message>
        <source>browser_already_default</source>
        <translation>Já é o navegador padrão</translation>
    </message>
    <message>
        <source>browser_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>browser_changes_detected</source>
        <translation>Alterações detectadas</translation>
    </message>
    <message>
        <source>browser_check_interval</source>
        <translation>Intervalo de verificação</translation>
    </message>
    <message>
        <source>browser_check_on_login</source>
        <translation>Verificar ao iniciar a sessão</translation>
    </message>
    <message>
        <source>browser_check_on_unlock</source>
        <translation>Verificar ao desbloquear a tela</translation>
    </message>
    <message>
        <source>browser_check_on_wake</source>
        <translation>Verificar ao sair da suspensão</translation>
    </message>
    <message>
        <source>browser_current</source>
        <translation>Navegador padrão</translation>
    </message>
    <message>
        <source>browser_currently_snoozed</source>
        <translation>Alertas em pausa</translation>
    </message>
    <message>
        <source>browser_enable_monitoring</source>
        <translation>Ativar o monitoramento</translation>
    </message>
    <message>
        <source>browser_event_monitoring_title</source>
        <translation>Verificações em eventos</translation>
    </message>
    <message>
        <source>browser_last_change</source>
        <translation>Última alteração</translation>
    </message>
    <message>
        <source>browser_monitoring_title</source>
        <translation>Monitoramento</translation>
    </message>
    <message>
        <source>browser_no_browsers</source>
        <translation>Nenhum navegador foi encontrado.</translation>
    </message>
    <message>
        <source>browser_none</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>browser_none_detected</source>
        <translation>Nenhum detectado</translation>
    </message>
    <message>
        <source>browser_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>browser_refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>browser_refresh_alert_message %lld</source>
        <translation>Navegadores encontrados: %lld</translation>
    </message>
    <message>
        <source>browser_refresh_alert_title</source>
        <translation>Navegadores atualizados</translation>
    </message>
    <message>
        <source>browser_reset_snooze</source>
        <translation>Retomar alertas</translation>
    </message>
    <message>
        <source>browser_select_description</source>
        <translation>O Kestrune verifica se este navegador continua sendo o padrão e oferece restaurá-lo quando outro programa assume o lugar dele.</translation>
    </message>
    <message>
        <source>browser_select_target</source>
        <translation>Navegador a proteger</translation>
    </message>
    <message>
        <source>browser_select_to_enable</source>
        <translation>Escolha um navegador a proteger para ativar o monitoramento.</translation>
    </message>
    <message>
        <source>browser_set_failed</source>
        <translation>Não foi possível definir este navegador como padrão.</translation>
    </message>
    <message>
        <source>browser_set_now</source>
        <translation>Definir como padrão agora</translation>
    </message>
    <message>
        <source>browser_snooze_description</source>
        <translation>Se você mantiver um navegador padrão alterado, o Kestrune fica em silêncio durante esse tempo.</translation>
    </message>
    <message>
        <source>browser_snooze_duration</source>
        <translation>Duração da pausa</translation>
    </message>
    <message>
        <source>browser_snooze_title</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>browser_statistics_title</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>browser_status_title</source>
        <translation>Status atual</translation>
    </message>
    <message>
        <source>browser_stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>browser_target_title</source>
        <translation>Navegador de destino</translation>
    </message>
    <message>
        <source>browser_waiting_prompt</source>
        <translation>Aguardando a alteração ter efeito…</translation>
    </message>
    <message>
        <source>email_already_default</source>
        <translation>Já é o cliente de e-mail padrão</translation>
    </message>
    <message>
        <source>email_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>email_changes_detected</source>
        <translation>Alterações detectadas</translation>
    </message>
    <message>
        <source>email_check_interval</source>
        <translation>Intervalo de verificação</translation>
    </message>
    <message>
        <source>email_check_on_login</source>
        <translation>Verificar ao iniciar a sessão</translation>
    </message>
    <message>
        <source>email_check_on_unlock</source>
        <translation>Verificar ao desbloquear a tela</translation>
    </message>
    <message>
        <source>email_check_on_wake</source>
        <translation>Verificar ao sair da suspensão</translation>
    </message>
    <message>
        <source>email_current</source>
        <translation>Cliente de e-mail padrão</translation>
    </message>
    <message>
        <source>email_currently_snoozed</source>
        <translation>Alertas em pausa</translation>
    </message>
    <message>
        <source>email_enable_monitoring</source>
        <translation>Ativar o monitoramento</translation>
    </message>
    <message>
        <source>email_event_monitoring_title</source>
        <translation>Verificações em eventos</translation>
    </message>
    <message>
        <source>email_last_change</source>
        <translation>Última alteração</translation>
    </message>
    <message>
        <source>email_monitoring_title</source>
        <translation>Monitoramento</translation>
    </message>
    <message>
        <source>email_no_clients</source>
        <translation>Nenhum cliente de e-mail foi encontrado.</translation>
    </message>
    <message>
        <source>email_none</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>email_none_detected</source>
        <translation>Nenhum detectado</translation>
    </message>
    <message>
        <source>email_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>email_refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>email_refresh_alert_message %lld</source>
        <translation>Clientes de e-mail encontrados: %lld</translation>
    </message>
    <message>
        <source>email_refresh_alert_title</source>
        <translation>Clientes de e-mail atualizados</translation>
    </message>
    <message>
        <source>email_reset_snooze</source>
        <translation>Retomar alertas</translation>
    </message>
    <message>
        <source>email_select_description</source>
        <translation>O Kestrune verifica se este cliente de e-mail continua sendo o padrão e oferece restaurá-lo quando outro programa assume o lugar dele.</translation>
    </message>
    <message>
        <source>email_select_target</source>
        <translation>Cliente de e-mail a proteger</translation>
    </message>
    <message>
        <source>email_select_to_enable</source>
        <translation>Escolha um cliente de e-mail a proteger para ativar o monitoramento.</translation>
    </message>
    <message>
        <source>email_set_failed</source>
        <translation>Não foi possível definir este cliente de e-mail como padrão.</translation>
    </message>
    <message>
        <source>email_set_now</source>
        <translation>Definir como padrão agora</translation>
    </message>
    <message>
        <source>email_snooze_description</source>
        <translation>Se você mantiver um cliente de e-mail padrão alterado, o Kestrune fica em silêncio durante esse tempo.</translation>
    </message>
    <message>
        <source>email_snooze_duration</source>
        <translation>Duração da pausa</translation>
    </message>
    <message>
        <source>email_snooze_title</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>email_statistics_title</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>email_status_title</source>
        <translation>Status atual</translation>
    </message>
    <message>
        <source>email_stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>email_target_title</source>
        <translation>Cliente de e-mail de destino</translation>
    </message>
    <message>
        <source>email_waiting_prompt</source>
        <translation>Aguardando a alteração ter efeito…</translation>
    </message>
    <message>
        <source>feedback_description</source>
        <translation>Seu feedback ajuda a melhorar o Kestrune. Conte o que funciona, o que não funciona e o que você gostaria de ver.</translation>
    </message>
    <message>
        <source>feedback_error_message</source>
        <translation>Não foi possível enviar seu feedback. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>feedback_error_title</source>
        <translation>Feedback não enviado</translation>
    </message>
    <message>
        <source>feedback_mood_delighted</source>
        <translation>Encantado</translation>
    </message>
    <message>
        <source>feedback_mood_happy</source>
        <translation>Satisfeito</translation>
    </message>
    <message>
        <source>feedback_mood_neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>feedback_mood_unhappy</source>
        <translation>Insatisfeito</translation>
    </message>
    <message>
        <source>feedback_mood_very_unhappy</source>
        <translation>Muito insatisfeito</translation>
    </message>
    <message>
        <source>feedback_not_set_up_message</source>
        <translation>O envio de feedback não está configurado nesta cópia do Kestrune.</translation>
    </message>
    <message>
        <source>feedback_question</source>
        <translation>O que você acha do Kestrune?</translation>
    </message>
    <message>
        <source>feedback_send</source>
        <translation>Enviar feedback</translation>
    </message>
    <message>
        <source>feedback_sending</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>feedback_sent_message</source>
        <translation>Seu feedback foi enviado.</translation>
    </message>
    <message>
        <source>feedback_sent_title</source>
        <translation>Obrigado!</translation>
    </message>
    <message>
        <source>feedback_tag_cool_app</source>
        <translation>App incrível</translation>
    </message>
    <message>
        <source>feedback_tag_idea</source>
        <translation>Ideia</translation>
    </message>
    <message>
        <source>feedback_tag_issue</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>feedback_tag_label</source>
        <translation>Sobre o que é?</translation>
    </message>
    <message>
        <source>feedback_tag_other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>feedback_tag_translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>feedback_text_placeholder</source>
        <translation>Escreva sua mensagem aqui…</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>general_appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>general_appearance_dark</source>
        <translation>Escuro</translation>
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
        <translation>Pague-me um café</translation>
    </message>
    <message>
        <source>general_cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>general_check_at_startup</source>
        <translation>Procurar ao iniciar</translation>
    </message>
    <message>
        <source>general_check_for_updates</source>
        <translation>Procurar atualizações agora</translation>
    </message>
    <message>
        <source>general_colored_icon</source>
        <translation>Ícone colorido na área de notificação</translation>
    </message>
    <message>
        <source>general_delete_logs</source>
        <translation>Eliminar o registo de alterações</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_button</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_message</source>
        <translation>Todas as entradas do registo de alterações são eliminadas, bem como as cópias guardadas de um registo ilegível. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_title</source>
        <translation>Eliminar o registo de alterações?</translation>
    </message>
    <message>
        <source>general_description</source>
        <translation>O Kestrune mantém o seu navegador e o seu cliente de e-mail predefinidos tal como os escolheu.</translation>
    </message>
    <message>
        <source>general_feature_1</source>
        <translation>Protege o seu navegador e o seu cliente de e-mail predefinidos</translation>
    </message>
    <message>
        <source>general_feature_2</source>
        <translation>Avisa quando outro programa os altera</translation>
    </message>
    <message>
        <source>general_feature_3</source>
        <translation>Verifica periodicamente e ao despertar, desbloquear ou iniciar sessão</translation>
    </message>
    <message>
        <source>general_feature_4</source>
        <translation>Repõe a sua escolha com um clique</translation>
    </message>
    <message>
        <source>general_feature_5</source>
        <translation>Conta e regista cada alteração</translation>
    </message>
    <message>
        <source>general_features_title</source>
        <translation>Funcionalidades</translation>
    </message>
    <message>
        <source>general_language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>general_launch_at_login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>general_launch_at_login_failed</source>
        <translation>Não foi possível alterar «Abrir ao iniciar sessão». O interruptor mostra o que o ambiente de trabalho vai fazer.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_control</source>
        <translation>O caminho do Kestrune contém um carácter de controlo, por isso uma entrada de arranque automático não o pode indicar. Mova o Kestrune para uma pasta com um nome simples.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_not_utf8</source>
        <translation>O caminho do Kestrune contém caracteres que não são UTF-8, por isso uma entrada de arranque automático não o pode indicar. Mova o Kestrune para uma pasta com um nome simples.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_percent</source>
        <translation>O caminho do Kestrune contém o sinal «%», e os ambientes de trabalho não abrem um programa assim ao iniciar sessão. Mova o Kestrune para uma pasta sem esse sinal.</translation>
    </message>
    <message>
        <source>general_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>general_reset_counters</source>
        <translation>Repor os contadores de alterações</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_button</source>
        <translation>Repor contadores</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_message</source>
        <translation>Ambos os contadores de alterações voltam a zero e as datas das últimas alterações são removidas.</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_title</source>
        <translation>Repor os contadores de alterações?</translation>
    </message>
    <message>
        <source>general_reset_settings</source>
        <translation>Repor todas as definições</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_button</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_message</source>
        <translation>A monitorização, os intervalos de verificação, a duração da pausa, as verificações ao despertar, desbloquear e iniciar sessão, a cor do ícone, a abertura ao iniciar sessão, a aparência, as preferências de atualização e o idioma voltam aos valores predefinidos. O navegador e o cliente de e-mail escolhidos, os contadores e o registo de alterações mantêm-se.</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_title</source>
        <translation>Repor todas as definições?</translation>
    </message>
    <message>
        <source>general_reset_title</source>
        <translation>Repor e manutenção</translation>
    </message>
    <message>
        <source>general_reset_update_reminder_snooze</source>
        <translation>Repor o lembrete de atualização</translation>
    </message>
    <message>
        <source>general_settings_title</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>general_support_description</source>
        <translation>O Kestrune é gratuito. Se lhe for útil, pode apoiar o seu desenvolvimento com um pequeno donativo.</translation>
    </message>
    <message>
        <source>general_support_title</source>
        <translation>Apoiar o Kestrune</translation>
    </message>
    <message>
        <source>general_update_check_interval</source>
        <translation>Procurar automaticamente</translation>
    </message>
    <message>
        <source>general_updates_title</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>interval_daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>interval_every_10_minutes</source>
        <translation>A cada 10 minutos</translation>
    </message>
    <message>
        <source>interval_every_5_minutes</source>
        <translation>A cada 5 minutos</translation>
    </message>
    <message>
        <source>interval_every_hour</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>interval_every_minute</source>
        <translation>A cada minuto</translation>
    </message>
    <message>
        <source>interval_none</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>log_clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>log_clear_cancel_button</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>log_clear_confirm_button</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>log_clear_confirm_message</source>
        <translation>Todas as alterações registradas serão removidas, seja qual for o filtro. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>log_clear_confirm_title</source>
        <translation>Limpar todos os registros?</translation>
    </message>
    <message>
        <source>log_empty_description</source>
        <translation>Quando outro programa alterar seu navegador ou cliente de e-mail padrão, a alteração fica registrada aqui.</translation>
    </message>
    <message>
        <source>log_empty_title</source>
        <translation>Nenhuma alteração registrada</translation>
    </message>
    <message>
        <source>log_export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>log_export_failed_message %@</source>
        <translation>Não foi possível salvar o registro: %@</translation>
    </message>
    <message>
        <source>log_export_failed_title</source>
        <translation>Falha na exportação</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>log_filter_label</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>log_refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>menu_about</source>
        <translation>Sobre o Kestrune</translation>
    </message>
    <message>
        <source>menu_quit</source>
        <translation>Sair do Kestrune</translation>
    </message>
    <message>
        <source>menu_settings</source>
        <translation>Definições…</translation>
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
        <translation>O resto do dia</translation>
    </message>
    <message>
        <source>status_default_browser</source>
        <translation>Navegador padrão</translation>
    </message>
    <message>
        <source>status_default_email</source>
        <translation>Cliente de e-mail padrão</translation>
    </message>
    <message>
        <source>status_mismatch</source>
        <translation>Divergência</translation>
    </message>
    <message>
        <source>status_none</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>status_not_protected</source>
        <translation>Não protegido</translation>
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
        <translation>Deveria ser: %@</translation>
    </message>
    <message>
        <source>tab_browser</source>
        <translation>Navegador</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>tab_log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>update_available_message</source>
        <translation>Uma nova versão do Kestrune, **%@**, está disponível.</translation>
    </message>
    <message>
        <source>update_available_title</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>update_brew_command_hint</source>
        <translation>Execute este comando num terminal para atualizar:</translation>
    </message>
    <message>
        <source>update_brew_hint</source>
        <translation>Instalado com o Homebrew</translation>
    </message>
    <message>
        <source>update_copy_command</source>
        <translation>Copiar comando</translation>
    </message>
    <message>
        <source>update_interval_12h</source>
        <translation>A cada 12 horas</translation>
    </message>
    <message>
        <source>update_interval_6h</source>
        <translation>A cada 6 horas</translation>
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
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>update_no_updates_message</source>
        <translation>Está a usar a versão mais recente do Kestrune.</translation>
    </message>
    <message>
        <source>update_no_updates_title</source>
        <translation>Sem atualizações disponíveis</translation>
    </message>
    <message>
        <source>updater_check_failed</source>
        <translation>A verificação de atualizações falhou.</translation>
    </message>
    <message>
        <source>updater_checking</source>
        <translation>A procurar atualizações…</translation>
    </message>
    <message>
        <source>updater_close_button</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>updater_current_version %@</source>
        <translation>O Kestrune %@ é a versão mais recente disponível.</translation>
    </message>
    <message>
        <source>updater_failure_no_data</source>
        <translation>O feed de atualizações não enviou dados.</translation>
    </message>
    <message>
        <source>updater_failure_unreadable</source>
        <translation>Não foi possível ler o feed de atualizações.</translation>
    </message>
    <message>
        <source>updater_open_download</source>
        <translation>Página de transferência</translation>
    </message>
    <message>
        <source>updater_open_release_notes</source>
        <translation>Notas de lançamento</translation>
    </message>
    <message>
        <source>updater_title</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>updater_up_to_date</source>
        <translation>Está atualizado!</translation>
    </message>
    <message>
        <source>updater_update_available</source>
        <translation>Está disponível uma nova versão do Kestrune!</translation>
    </message>
    <message>
        <source>updater_version_info %@ %@</source>
        <translation>A versão %@ está disponível. Tem a versão %@.</translation>
    </message>
    <message>
        <source>window_about_title</source>
        <translation>Sobre o Kestrune</translation>
    </message>
    <message>
        <source>window_settings_title</source>
        <translation>Definições</translation>
    </message>
</context>
</TS>
