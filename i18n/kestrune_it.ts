<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Kestrune</name>
    <message>
        <source>about_contact</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>about_copyright %lld</source>
        <translation>© %lld Kestrune</translation>
    </message>
    <message>
        <source>about_description</source>
        <translation>Kestrune mantiene come predefiniti il browser e il client di posta che hai scelto e ti avvisa quando un altro programma li modifica.</translation>
    </message>
    <message>
        <source>about_rights</source>
        <translation>Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>about_support</source>
        <translation>Sostieni il progetto</translation>
    </message>
    <message>
        <source>about_version</source>
        <translation>Versione %@ (%@)</translation>
    </message>
    <message>
        <source>about_website</source>
        <translation>Sito web</translation>
    </message>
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
        <source>browser_already_default</source>
        <translation>È già il browser predefinito</translation>
    </message>
    <message>
        <source>browser_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>browser_changes_detected</source>
        <translation>Modifiche rilevate</translation>
    </message>
    <message>
        <source>browser_check_interval</source>
        <translation>Intervallo di controllo</translation>
    </message>
    <message>
        <source>browser_check_on_login</source>
        <translation>Controlla all’accesso</translation>
    </message>
    <message>
        <source>browser_check_on_unlock</source>
        <translation>Controlla allo sblocco dello schermo</translation>
    </message>
    <message>
        <source>browser_check_on_wake</source>
        <translation>Controlla al risveglio dalla sospensione</translation>
    </message>
    <message>
        <source>browser_current</source>
        <translation>Browser predefinito</translation>
    </message>
    <message>
        <source>browser_currently_snoozed</source>
        <translation>Avvisi in pausa</translation>
    </message>
    <message>
        <source>browser_enable_monitoring</source>
        <translation>Attiva il monitoraggio</translation>
    </message>
    <message>
        <source>browser_event_monitoring_title</source>
        <translation>Controlli sugli eventi</translation>
    </message>
    <message>
        <source>browser_last_change</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>browser_monitoring_title</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>browser_no_browsers</source>
        <translation>Non è stato trovato alcun browser.</translation>
    </message>
    <message>
        <source>browser_none</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>browser_none_detected</source>
        <translation>Nessuno rilevato</translation>
    </message>
    <message>
        <source>browser_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>browser_refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>browser_refresh_alert_message %lld</source>
        <translation>Browser trovati: %lld</translation>
    </message>
    <message>
        <source>browser_refresh_alert_title</source>
        <translation>Browser aggiornati</translation>
    </message>
    <message>
        <source>browser_reset_snooze</source>
        <translation>Annulla la pausa</translation>
    </message>
    <message>
        <source>browser_select_description</source>
        <translation>Kestrune controlla che questo browser resti il predefinito e propone di ripristinarlo quando un altro programma prende il suo posto.</translation>
    </message>
    <message>
        <source>browser_select_target</source>
        <translation>Browser da proteggere</translation>
    </message>
    <message>
        <source>browser_select_to_enable</source>
        <translation>Scegli un browser da proteggere per attivare il monitoraggio.</translation>
    </message>
    <message>
        <source>browser_set_failed</source>
        <translation>Non è stato possibile impostare questo browser come predefinito.</translation>
    </message>
    <message>
        <source>browser_set_now</source>
        <translation>Imposta come predefinito ora</translation>
    </message>
    <message>
        <source>browser_snooze_description</source>
        <translation>Se mantieni un browser predefinito cambiato, Kestrune resta in silenzio per questo tempo.</translation>
    </message>
    <message>
        <source>browser_snooze_duration</source>
        <translation>Durata della pausa</translation>
    </message>
    <message>
        <source>browser_snooze_title</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>browser_statistics_title</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>browser_status_title</source>
        <translation>Stato attuale</translation>
    </message>
    <message>
        <source>browser_stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>browser_target_title</source>
        <translation>Browser di destinazione</translation>
    </message>
    <message>
        <source>browser_waiting_prompt</source>
        <translation>In attesa che la modifica abbia effetto…</translation>
    </message>
    <message>
        <source>email_already_default</source>
        <translation>È già il client di posta predefinito</translation>
    </message>
    <message>
        <source>email_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>email_changes_detected</source>
        <translation>Modifiche rilevate</translation>
    </message>
    <message>
        <source>email_check_interval</source>
        <translation>Intervallo di controllo</translation>
    </message>
    <message>
        <source>email_check_on_login</source>
        <translation>Controlla all’accesso</translation>
    </message>
    <message>
        <source>email_check_on_unlock</source>
        <translation>Controlla allo sblocco dello schermo</translation>
    </message>
    <message>
        <source>email_check_on_wake</source>
        <translation>Controlla al risveglio dalla sospensione</translation>
    </message>
    <message>
        <source>email_current</source>
        <translation>Client di posta predefinito</translation>
    </message>
    <message>
        <source>email_currently_snoozed</source>
        <translation>Avvisi in pausa</translation>
    </message>
    <message>
        <source>email_enable_monitoring</source>
        <translation>Attiva il monitoraggio</translation>
    </message>
    <message>
        <source>email_event_monitoring_title</source>
        <translation>Controlli sugli eventi</translation>
    </message>
    <message>
        <source>email_last_change</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>email_monitoring_title</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>email_no_clients</source>
        <translation>Non è stato trovato alcun client di posta.</translation>
    </message>
    <message>
        <source>email_none</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>email_none_detected</source>
        <translation>Nessuno rilevato</translation>
    </message>
    <message>
        <source>email_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>email_refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>email_refresh_alert_message %lld</source>
        <translation>Client di posta trovati: %lld</translation>
    </message>
    <message>
        <source>email_refresh_alert_title</source>
        <translation>Client di posta aggiornati</translation>
    </message>
    <message>
        <source>email_reset_snooze</source>
        <translation>Annulla la pausa</translation>
    </message>
    <message>
        <source>email_select_description</source>
        <translation>Kestrune controlla che questo client di posta resti il predefinito e propone di ripristinarlo quando un altro programma prende il suo posto.</translation>
    </message>
    <message>
        <source>email_select_target</source>
        <translation>Client di posta da proteggere</translation>
    </message>
    <message>
        <source>email_select_to_enable</source>
        <translation>Scegli un client di posta da proteggere per attivare il monitoraggio.</translation>
    </message>
    <message>
        <source>email_set_failed</source>
        <translation>Non è stato possibile impostare questo client di posta come predefinito.</translation>
    </message>
    <message>
        <source>email_set_now</source>
        <translation>Imposta come predefinito ora</translation>
    </message>
    <message>
        <source>email_snooze_description</source>
        <translation>Se mantieni un client di posta predefinito cambiato, Kestrune resta in silenzio per questo tempo.</translation>
    </message>
    <message>
        <source>email_snooze_duration</source>
        <translation>Durata della pausa</translation>
    </message>
    <message>
        <source>email_snooze_title</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>email_statistics_title</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>email_status_title</source>
        <translation>Stato attuale</translation>
    </message>
    <message>
        <source>email_stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>email_target_title</source>
        <translation>Client di posta di destinazione</translation>
    </message>
    <message>
        <source>email_waiting_prompt</source>
        <translation>In attesa che la modifica abbia effetto…</translation>
    </message>
    <message>
        <source>feedback_description</source>
        <translation>Il tuo feedback aiuta a migliorare Kestrune. Dicci cosa funziona, cosa no e cosa vorresti vedere.</translation>
    </message>
    <message>
        <source>feedback_error_message</source>
        <translation>Non è stato possibile inviare il tuo feedback. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>feedback_error_title</source>
        <translation>Feedback non inviato</translation>
    </message>
    <message>
        <source>feedback_mood_delighted</source>
        <translation>Entusiasta</translation>
    </message>
    <message>
        <source>feedback_mood_happy</source>
        <translation>Soddisfatto</translation>
    </message>
    <message>
        <source>feedback_mood_neutral</source>
        <translation>Neutrale</translation>
    </message>
    <message>
        <source>feedback_mood_unhappy</source>
        <translation>Insoddisfatto</translation>
    </message>
    <message>
        <source>feedback_mood_very_unhappy</source>
        <translation>Molto insoddisfatto</translation>
    </message>
    <message>
        <source>feedback_not_set_up_message</source>
        <translation>L’invio del feedback non è configurato in questa copia di Kestrune.</translation>
    </message>
    <message>
        <source>feedback_question</source>
        <translation>Cosa pensi di Kestrune?</translation>
    </message>
    <message>
        <source>feedback_send</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>feedback_sending</source>
        <translation>Invio in corso…</translation>
    </message>
    <message>
        <source>feedback_sent_message</source>
        <translation>Il tuo feedback è stato inviato.</translation>
    </message>
    <message>
        <source>feedback_sent_title</source>
        <translation>Grazie!</translation>
    </message>
    <message>
        <source>feedback_tag_cool_app</source>
        <translation>App fantastica</translation>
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
        <translation>Di cosa si tratta?</translation>
    </message>
    <message>
        <source>feedback_tag_other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>feedback_tag_translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>feedback_text_placeholder</source>
        <translation>Scrivi qui il tuo messaggio…</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>general_appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>general_appearance_dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>general_appearance_light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>general_appearance_system</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>general_buy_coffee</source>
        <translation>Offrimi un caffè</translation>
    </message>
    <message>
        <source>general_cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>general_check_at_startup</source>
        <translation>Controlla all’avvio</translation>
    </message>
    <message>
        <source>general_check_for_updates</source>
        <translation>Controlla ora gli aggiornamenti</translation>
    </message>
    <message>
        <source>general_colored_icon</source>
        <translation>Icona colorata nell’area di notifica</translation>
    </message>
    <message>
        <source>general_delete_logs</source>
        <translation>Elimina il registro delle modifiche</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_button</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_message</source>
        <translation>Tutte le voci del registro delle modifiche vengono eliminate, insieme alle copie conservate di un registro illeggibile. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_title</source>
        <translation>Eliminare il registro delle modifiche?</translation>
    </message>
    <message>
        <source>general_description</source>
        <translation>Kestrune mantiene il browser web e il client di posta predefiniti esattamente come li hai scelti.</translation>
    </message>
    <message>
        <source>general_feature_1</source>
        <translation>Protegge il browser e il client di posta predefiniti</translation>
    </message>
    <message>
        <source>general_feature_2</source>
        <translation>Ti avvisa quando un altro programma li modifica</translation>
    </message>
    <message>
        <source>general_feature_3</source>
        <translation>Controlla a intervalli regolari e al risveglio, allo sblocco e all’accesso</translation>
    </message>
    <message>
        <source>general_feature_4</source>
        <translation>Ripristina la tua scelta con un clic</translation>
    </message>
    <message>
        <source>general_feature_5</source>
        <translation>Conta e registra ogni modifica</translation>
    </message>
    <message>
        <source>general_features_title</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <source>general_language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>general_launch_at_login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>general_launch_at_login_failed</source>
        <translation>Non è stato possibile modificare «Avvia all’accesso». L’interruttore mostra ciò che farà il desktop.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_control</source>
        <translation>Il percorso di Kestrune contiene un carattere di controllo, quindi una voce di avvio automatico non può indicarlo. Sposta Kestrune in una cartella con un nome semplice.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_not_utf8</source>
        <translation>Il percorso di Kestrune contiene caratteri che non sono UTF-8, quindi una voce di avvio automatico non può indicarlo. Sposta Kestrune in una cartella con un nome semplice.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_percent</source>
        <translation>Il percorso di Kestrune contiene il segno «%», e i desktop non avviano un programma simile all’accesso. Sposta Kestrune in una cartella senza questo segno.</translation>
    </message>
    <message>
        <source>general_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>general_reset_counters</source>
        <translation>Azzera i contatori delle modifiche</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_button</source>
        <translation>Azzera contatori</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_message</source>
        <translation>Entrambi i contatori delle modifiche tornano a zero e le date delle ultime modifiche vengono rimosse.</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_title</source>
        <translation>Azzerare i contatori delle modifiche?</translation>
    </message>
    <message>
        <source>general_reset_settings</source>
        <translation>Ripristina tutte le impostazioni</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_button</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_message</source>
        <translation>Monitoraggio, intervalli di controllo, durata della sospensione, i controlli al risveglio, allo sblocco e all’accesso, il colore dell’icona, l’avvio all’accesso, l’aspetto, le preferenze di aggiornamento e la lingua tornano ai valori predefiniti. Il browser e il client di posta scelti, i contatori e il registro delle modifiche restano invariati.</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_title</source>
        <translation>Ripristinare tutte le impostazioni?</translation>
    </message>
    <message>
        <source>general_reset_title</source>
        <translation>Ripristino e manutenzione</translation>
    </message>
    <message>
        <source>general_reset_update_reminder_snooze</source>
        <translation>Ripristina il promemoria degli aggiornamenti</translation>
    </message>
    <message>
        <source>general_settings_title</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>general_support_description</source>
        <translation>Kestrune è gratuito. Se ti è utile, puoi sostenerne lo sviluppo con una piccola donazione.</translation>
    </message>
    <message>
        <source>general_support_title</source>
        <translation>Sostieni Kestrune</translation>
    </message>
    <message>
        <source>general_update_check_interval</source>
        <translation>Controlla automaticamente</translation>
    </message>
    <message>
        <source>general_updates_title</source>
        <translation>Aggiornamenti</translation>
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
        <source>log_clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>log_clear_cancel_button</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>log_clear_confirm_button</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>log_clear_confirm_message</source>
        <translation>Verranno rimosse tutte le modifiche registrate, qualunque sia il filtro. L'operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>log_clear_confirm_title</source>
        <translation>Cancellare tutti i registri?</translation>
    </message>
    <message>
        <source>log_empty_description</source>
        <translation>Quando un altro programma modifica il browser o il client di posta predefinito, la modifica viene registrata qui.</translation>
    </message>
    <message>
        <source>log_empty_title</source>
        <translation>Nessuna modifica registrata</translation>
    </message>
    <message>
        <source>log_export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>log_export_failed_message %@</source>
        <translation>Impossibile salvare il registro: %@</translation>
    </message>
    <message>
        <source>log_export_failed_title</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>log_export_filename</source>
        <translation>Kestrune-registro</translation>
    </message>
    <message>
        <source>log_filter_all</source>
        <translation>Tutti</translation>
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
        <translation>Filtro</translation>
    </message>
    <message>
        <source>log_refresh</source>
        <translation>Aggiorna</translation>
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
        <source>status_row_heading %@ %@</source>
        <translation>%@: %@</translation>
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
        <source>update_available_message</source>
        <translation>È disponibile una nuova versione di Kestrune: **%@**.</translation>
    </message>
    <message>
        <source>update_available_title</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>update_brew_command_hint</source>
        <translation>Esegui questo comando in un terminale per aggiornare:</translation>
    </message>
    <message>
        <source>update_brew_hint</source>
        <translation>Installato con Homebrew</translation>
    </message>
    <message>
        <source>update_copy_command</source>
        <translation>Copia comando</translation>
    </message>
    <message>
        <source>update_interval_12h</source>
        <translation>Ogni 12 ore</translation>
    </message>
    <message>
        <source>update_interval_6h</source>
        <translation>Ogni 6 ore</translation>
    </message>
    <message>
        <source>update_interval_daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>update_interval_never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>update_interval_weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>update_later_button</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>update_no_updates_message</source>
        <translation>Stai usando la versione più recente di Kestrune.</translation>
    </message>
    <message>
        <source>update_no_updates_title</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <source>updater_check_failed</source>
        <translation>Il controllo degli aggiornamenti non è riuscito.</translation>
    </message>
    <message>
        <source>updater_checking</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message>
        <source>updater_close_button</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>updater_current_version %@</source>
        <translation>Kestrune %@ è la versione più recente disponibile.</translation>
    </message>
    <message>
        <source>updater_failure_no_data</source>
        <translation>Il feed degli aggiornamenti non ha inviato dati.</translation>
    </message>
    <message>
        <source>updater_failure_unreadable</source>
        <translation>Impossibile leggere il feed degli aggiornamenti.</translation>
    </message>
    <message>
        <source>updater_open_download</source>
        <translation>Pagina di download</translation>
    </message>
    <message>
        <source>updater_open_release_notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>updater_title</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>updater_up_to_date</source>
        <translation>Sei aggiornato!</translation>
    </message>
    <message>
        <source>updater_update_available</source>
        <translation>È disponibile una nuova versione di Kestrune!</translation>
    </message>
    <message>
        <source>updater_version_info %@ %@</source>
        <translation>La versione %@ è disponibile. Hai la versione %@.</translation>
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
