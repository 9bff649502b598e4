<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Kestrune garde par défaut le navigateur et le client de messagerie que vous avez choisis et vous prévient lorsqu'un autre programme les modifie.</translation>
    </message>
    <message>
        <source>about_rights</source>
        <translation>Tous droits réservés.</translation>
    </message>
    <message>
        <source>about_support</source>
        <translation>Soutenir le projet</translation>
    </message>
    <message>
        <source>about_version</source>
        <translation>Version %@ (%@)</translation>
    </message>
    <message>
        <source>about_website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>alert_browser_changed_message %@ %@</source>
        <translation>Votre navigateur par défaut a été remplacé par %@. Voulez-vous revenir à %@ ?</translation>
    </message>
    <message>
        <source>alert_browser_changed_title</source>
        <translation>Navigateur par défaut modifié</translation>
    </message>
    <message>
        <source>alert_button_change_back</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>alert_button_keep %@</source>
        <translation>Garder %@</translation>
    </message>
    <message>
        <source>alert_email_changed_message %@ %@</source>
        <translation>Votre client de messagerie par défaut a été remplacé par %@. Voulez-vous revenir à %@ ?</translation>
    </message>
    <message>
        <source>alert_email_changed_title</source>
        <translation>Client de messagerie par défaut modifié</translation>
    </message>
    <message>
        <source>browser_already_default</source>
        <translation>Déjà le navigateur par défaut</translation>
    </message>
    <message>
        <source>browser_bundle_id %@</source>
        <translation>ID : %@</translation>
    </message>
    <message>
        <source>browser_changes_detected</source>
        <translation>Changements détectés</translation>
    </message>
    <message>
        <source>browser_check_interval</source>
        <translation>Intervalle de vérification</translation>
    </message>
    <message>
        <source>browser_check_on_login</source>
        <translation>Vérifier à l’ouverture de session</translation>
    </message>
    <message>
        <source>browser_check_on_unlock</source>
        <translation>Vérifier au déverrouillage de l’écran</translation>
    </message>
    <message>
        <source>browser_check_on_wake</source>
        <translation>Vérifier à la sortie de veille</translation>
    </message>
    <message>
        <source>browser_current</source>
        <translation>Navigateur par défaut</translation>
    </message>
    <message>
        <source>browser_currently_snoozed</source>
        <translation>Alertes en pause</translation>
    </message>
    <message>
        <source>browser_enable_monitoring</source>
        <translation>Activer la surveillance</translation>
    </message>
    <message>
        <source>browser_event_monitoring_title</source>
        <translation>Vérifications sur événement</translation>
    </message>
    <message>
        <source>browser_last_change</source>
        <translation>Dernier changement</translation>
    </message>
    <message>
        <source>browser_monitoring_title</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>browser_no_browsers</source>
        <translation>Aucun navigateur n’a été trouvé.</translation>
    </message>
    <message>
        <source>browser_none</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>browser_none_detected</source>
        <translation>Aucun détecté</translation>
    </message>
    <message>
        <source>browser_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>browser_refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>browser_refresh_alert_message %lld</source>
        <translation>Navigateurs trouvés : %lld</translation>
    </message>
    <message>
        <source>browser_refresh_alert_title</source>
        <translation>Navigateurs actualisés</translation>
    </message>
    <message>
        <source>browser_reset_snooze</source>
        <translation>Reprendre les alertes</translation>
    </message>
    <message>
        <source>browser_select_description</source>
        <translation>Kestrune veille à ce que ce navigateur reste celui par défaut et propose de le rétablir quand un autre programme prend sa place.</translation>
    </message>
    <message>
        <source>browser_select_target</source>
        <translation>Navigateur à protéger</translation>
    </message>
    <message>
        <source>browser_select_to_enable</source>
        <translation>Choisissez un navigateur cible pour activer la surveillance.</translation>
    </message>
    <message>
        <source>browser_set_failed</source>
        <translation>Ce navigateur n’a pas pu être défini par défaut.</translation>
    </message>
    <message>
        <source>browser_set_now</source>
        <translation>Définir par défaut maintenant</translation>
    </message>
    <message>
        <source>browser_snooze_description</source>
        <translation>Si vous gardez un navigateur par défaut modifié, Kestrune reste silencieux pendant cette durée.</translation>
    </message>
    <message>
        <source>browser_snooze_duration</source>
        <translation>Durée de la pause</translation>
    </message>
    <message>
        <source>browser_snooze_title</source>
        <translation>Mise en veille des alertes</translation>
    </message>
    <message>
        <source>browser_statistics_title</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>browser_status_title</source>
        <translation>État actuel</translation>
    </message>
    <message>
        <source>browser_stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>browser_target_title</source>
        <translation>Navigateur cible</translation>
    </message>
    <message>
        <source>browser_waiting_prompt</source>
        <translation>En attente de la prise en compte du changement…</translation>
    </message>
    <message>
        <source>email_already_default</source>
        <translation>Déjà le client de messagerie par défaut</translation>
    </message>
    <message>
        <source>email_bundle_id %@</source>
        <translation>ID : %@</translation>
    </message>
    <message>
        <source>email_changes_detected</source>
        <translation>Changements détectés</translation>
    </message>
    <message>
        <source>email_check_interval</source>
        <translation>Intervalle de vérification</translation>
    </message>
    <message>
        <source>email_check_on_login</source>
        <translation>Vérifier à l’ouverture de session</translation>
    </message>
    <message>
        <source>email_check_on_unlock</source>
        <translation>Vérifier au déverrouillage de l’écran</translation>
    </message>
    <message>
        <source>email_check_on_wake</source>
        <translation>Vérifier à la sortie de veille</translation>
    </message>
    <message>
        <source>email_current</source>
        <translation>Client de messagerie par défaut</translation>
    </message>
    <message>
        <source>email_currently_snoozed</source>
        <translation>Alertes en pause</translation>
    </message>
    <message>
        <source>email_enable_monitoring</source>
        <translation>Activer la surveillance</translation>
    </message>
    <message>
        <source>email_event_monitoring_title</source>
        <translation>Vérifications sur événement</translation>
    </message>
    <message>
        <source>email_last_change</source>
        <translation>Dernier changement</translation>
    </message>
    <message>
        <source>email_monitoring_title</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>email_no_clients</source>
        <translation>Aucun client de messagerie n’a été trouvé.</translation>
    </message>
    <message>
        <source>email_none</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>email_none_detected</source>
        <translation>Aucun détecté</translation>
    </message>
    <message>
        <source>email_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>email_refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>email_refresh_alert_message %lld</source>
        <translation>Clients de messagerie trouvés : %lld</translation>
    </message>
    <message>
        <source>email_refresh_alert_title</source>
        <translation>Clients de messagerie actualisés</translation>
    </message>
    <message>
        <source>email_reset_snooze</source>
        <translation>Reprendre les alertes</translation>
    </message>
    <message>
        <source>email_select_description</source>
        <translation>Kestrune veille à ce que ce client de messagerie reste celui par défaut et propose de le rétablir quand un autre programme prend sa place.</translation>
    </message>
    <message>
        <source>email_select_target</source>
        <translation>Client de messagerie à protéger</translation>
    </message>
    <message>
        <source>email_select_to_enable</source>
        <translation>Choisissez un client de messagerie cible pour activer la surveillance.</translation>
    </message>
    <message>
        <source>email_set_failed</source>
        <translation>Ce client de messagerie n’a pas pu être défini par défaut.</translation>
    </message>
    <message>
        <source>email_set_now</source>
        <translation>Définir par défaut maintenant</translation>
    </message>
    <message>
        <source>email_snooze_description</source>
        <translation>Si vous gardez un client de messagerie par défaut modifié, Kestrune reste silencieux pendant cette durée.</translation>
    </message>
    <message>
        <source>email_snooze_duration</source>
        <translation>Durée de la pause</translation>
    </message>
    <message>
        <source>email_snooze_title</source>
        <translation>Mise en veille des alertes</translation>
    </message>
    <message>
        <source>email_statistics_title</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>email_status_title</source>
        <translation>État actuel</translation>
    </message>
    <message>
        <source>email_stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>email_target_title</source>
        <translation>Client de messagerie cible</translation>
    </message>
    <message>
        <source>email_waiting_prompt</source>
        <translation>En attente de la prise en compte du changement…</translation>
    </message>
    <message>
        <source>feedback_description</source>
        <translation>Vos commentaires aident à améliorer Kestrune. Dites-nous ce qui fonctionne, ce qui ne fonctionne pas et ce que vous aimeriez voir.</translation>
    </message>
    <message>
        <source>feedback_error_message</source>
        <translation>Vos commentaires n'ont pas pu être envoyés. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>feedback_error_title</source>
        <translation>Commentaires non envoyés</translation>
    </message>
    <message>
        <source>feedback_mood_delighted</source>
        <translation>Ravi</translation>
    </message>
    <message>
        <source>feedback_mood_happy</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>feedback_mood_neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>feedback_mood_unhappy</source>
        <translation>Mécontent</translation>
    </message>
    <message>
        <source>feedback_mood_very_unhappy</source>
        <translation>Très mécontent</translation>
    </message>
    <message>
        <source>feedback_not_set_up_message</source>
        <translation>L’envoi de commentaires n’est pas configuré dans cette copie de Kestrune.</translation>
    </message>
    <message>
        <source>feedback_question</source>
        <translation>Que pensez-vous de Kestrune ?</translation>
    </message>
    <message>
        <source>feedback_send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>feedback_sending</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>feedback_sent_message</source>
        <translation>Vos commentaires ont été envoyés.</translation>
    </message>
    <message>
        <source>feedback_sent_title</source>
        <translation>Merci !</translation>
    </message>
    <message>
        <source>feedback_tag_cool_app</source>
        <translation>Super appli</translation>
    </message>
    <message>
        <source>feedback_tag_idea</source>
        <translation>Idée</translation>
    </message>
    <message>
        <source>feedback_tag_issue</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>feedback_tag_label</source>
        <translation>De quoi s'agit-il ?</translation>
    </message>
    <message>
        <source>feedback_tag_other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>feedback_tag_translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>feedback_text_placeholder</source>
        <translation>Écrivez votre message ici…</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>general_appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>general_appearance_dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>general_appearance_light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>general_appearance_system</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>general_buy_coffee</source>
        <translation>Offrez-moi un café</translation>
    </message>
    <message>
        <source>general_cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>general_check_at_startup</source>
        <translation>Rechercher au démarrage</translation>
    </message>
    <message>
        <source>general_check_for_updates</source>
        <translation>Rechercher des mises à jour maintenant</translation>
    </message>
    <message>
        <source>general_colored_icon</source>
        <translation>Icône colorée dans la zone de notification</translation>
    </message>
    <message>
        <source>general_delete_logs</source>
        <translation>Supprimer le journal des changements</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_button</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_message</source>
        <translation>Toutes les entrées du journal des changements sont supprimées, ainsi que les copies conservées d’un journal illisible. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_title</source>
        <translation>Supprimer le journal des changements ?</translation>
    </message>
    <message>
        <source>general_description</source>
        <translation>Kestrune garde votre navigateur web et votre client de messagerie par défaut tels que vous les avez choisis.</translation>
    </message>
    <message>
        <source>general_feature_1</source>
        <translation>Protège votre navigateur et votre client de messagerie par défaut</translation>
    </message>
    <message>
        <source>general_feature_2</source>
        <translation>Vous alerte lorsqu’un autre programme les modifie</translation>
    </message>
    <message>
        <source>general_feature_3</source>
        <translation>Vérifie régulièrement, ainsi qu’au réveil, au déverrouillage et à la connexion</translation>
    </message>
    <message>
        <source>general_feature_4</source>
        <translation>Rétablit votre choix en un clic</translation>
    </message>
    <message>
        <source>general_feature_5</source>
        <translation>Compte et consigne chaque changement</translation>
    </message>
    <message>
        <source>general_features_title</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <source>general_language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>general_launch_at_login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>general_launch_at_login_failed</source>
        <translation>Impossible de modifier « Lancer à l’ouverture de session ». L’interrupteur indique ce que fera le bureau.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_control</source>
        <translation>Le chemin de Kestrune contient un caractère de contrôle : une entrée de démarrage automatique ne peut pas le désigner. Déplacez Kestrune dans un dossier au nom ordinaire.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_not_utf8</source>
        <translation>Le chemin de Kestrune contient des caractères qui ne sont pas en UTF-8 : une entrée de démarrage automatique ne peut pas le désigner. Déplacez Kestrune dans un dossier au nom ordinaire.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_percent</source>
        <translation>Le chemin de Kestrune contient le signe « % », et les bureaux ne lancent pas un tel programme à l’ouverture de session. Déplacez Kestrune dans un dossier sans ce signe.</translation>
    </message>
    <message>
        <source>general_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>general_reset_counters</source>
        <translation>Réinitialiser les compteurs de changements</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_button</source>
        <translation>Réinitialiser les compteurs</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_message</source>
        <translation>Les deux compteurs de changements reviennent à zéro et les dates des derniers changements sont supprimées.</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_title</source>
        <translation>Réinitialiser les compteurs de changements ?</translation>
    </message>
    <message>
        <source>general_reset_settings</source>
        <translation>Réinitialiser tous les réglages</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_button</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_message</source>
        <translation>La surveillance, les intervalles de vérification, la durée de mise en veille, les vérifications au réveil, au déverrouillage et à la connexion, la couleur de l’icône, le lancement à l’ouverture de session, l’apparence, les préférences de mise à jour et la langue reprennent leurs valeurs par défaut. Le navigateur et le client de messagerie choisis, les compteurs et le journal des changements restent inchangés.</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_title</source>
        <translation>Réinitialiser tous les réglages ?</translation>
    </message>
    <message>
        <source>general_reset_title</source>
        <translation>Réinitialisation et maintenance</translation>
    </message>
    <message>
        <source>general_reset_update_reminder_snooze</source>
        <translation>Réinitialiser le rappel de mise à jour</translation>
    </message>
    <message>
        <source>general_settings_title</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>general_support_description</source>
        <translation>Kestrune est gratuit. S’il vous est utile, vous pouvez soutenir son développement par un petit don.</translation>
    </message>
    <message>
        <source>general_support_title</source>
        <translation>Soutenir Kestrune</translation>
    </message>
    <message>
        <source>general_update_check_interval</source>
        <translation>Rechercher automatiquement</translation>
    </message>
    <message>
        <source>general_updates_title</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>interval_daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>interval_every_10_minutes</source>
        <translation>Toutes les 10 minutes</translation>
    </message>
    <message>
        <source>interval_every_5_minutes</source>
        <translation>Toutes les 5 minutes</translation>
    </message>
    <message>
        <source>interval_every_hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>interval_every_minute</source>
        <translation>Toutes les minutes</translation>
    </message>
    <message>
        <source>interval_none</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>log_clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>log_clear_cancel_button</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>log_clear_confirm_button</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>log_clear_confirm_message</source>
        <translation>Toutes les modifications enregistrées seront supprimées, quel que soit le filtre. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>log_clear_confirm_title</source>
        <translation>Effacer tout le journal ?</translation>
    </message>
    <message>
        <source>log_empty_description</source>
        <translation>Lorsqu'un autre programme modifie votre navigateur ou votre client de messagerie par défaut, la modification est enregistrée ici.</translation>
    </message>
    <message>
        <source>log_empty_title</source>
        <translation>Aucune modification enregistrée</translation>
    </message>
    <message>
        <source>log_export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>log_export_failed_message %@</source>
        <translation>Le journal n'a pas pu être enregistré : %@</translation>
    </message>
    <message>
        <source>log_export_failed_title</source>
        <translation>Échec de l'exportation</translation>
    </message>
    <message>
        <source>log_export_filename</source>
        <translation>Kestrune-journal</translation>
    </message>
    <message>
        <source>log_filter_all</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>log_filter_browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>log_filter_email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>log_filter_label</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>log_refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>menu_about</source>
        <translation>À propos de Kestrune</translation>
    </message>
    <message>
        <source>menu_quit</source>
        <translation>Quitter Kestrune</translation>
    </message>
    <message>
        <source>menu_settings</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>snooze_15_minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>snooze_1_hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>snooze_30_minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>snooze_4_hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>snooze_rest_of_today</source>
        <translation>Le reste de la journée</translation>
    </message>
    <message>
        <source>status_default_browser</source>
        <translation>Navigateur par défaut</translation>
    </message>
    <message>
        <source>status_default_email</source>
        <translation>Client de messagerie par défaut</translation>
    </message>
    <message>
        <source>status_mismatch</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>status_none</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>status_not_protected</source>
        <translation>Non protégé</translation>
    </message>
    <message>
        <source>status_protected</source>
        <translation>Protégé</translation>
    </message>
    <message>
        <source>status_row_heading %@ %@</source>
        <translation>%@ : %@</translation>
    </message>
    <message>
        <source>status_should_be %@</source>
        <translation>Devrait être : %@</translation>
    </message>
    <message>
        <source>tab_browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>tab_email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>tab_feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>tab_general</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>tab_log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>update_available_message</source>
        <translation>Une nouvelle version de Kestrune, **%@**, est disponible.</translation>
    </message>
    <message>
        <source>update_available_title</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>update_brew_command_hint</source>
        <translation>Exécutez cette commande dans un terminal pour mettre à jour :</translation>
    </message>
    <message>
        <source>update_brew_hint</source>
        <translation>Installé avec Homebrew</translation>
    </message>
    <message>
        <source>update_copy_command</source>
        <translation>Copier la commande</translation>
    </message>
    <message>
        <source>update_interval_12h</source>
        <translation>Toutes les 12 heures</translation>
    </message>
    <message>
        <source>update_interval_6h</source>
        <translation>Toutes les 6 heures</translation>
    </message>
    <message>
        <source>update_interval_daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>update_interval_never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>update_interval_weekly</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>update_later_button</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>update_no_updates_message</source>
        <translation>Vous utilisez la dernière version de Kestrune.</translation>
    </message>
    <message>
        <source>update_no_updates_title</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>updater_check_failed</source>
        <translation>La recherche de mises à jour a échoué.</translation>
    </message>
    <message>
        <source>updater_checking</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>updater_close_button</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>updater_current_version %@</source>
        <translation>Kestrune %@ est la version la plus récente disponible.</translation>
    </message>
    <message>
        <source>updater_failure_no_data</source>
        <translation>Le flux de mises à jour n’a envoyé aucune donnée.</translation>
    </message>
    <message>
        <source>updater_failure_unreadable</source>
        <translation>Le flux de mises à jour n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>updater_open_download</source>
        <translation>Page de téléchargement</translation>
    </message>
    <message>
        <source>updater_open_release_notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>updater_title</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>updater_up_to_date</source>
        <translation>Vous êtes à jour !</translation>
    </message>
    <message>
        <source>updater_update_available</source>
        <translation>Une nouvelle version de Kestrune est disponible !</translation>
    </message>
    <message>
        <source>updater_version_info %@ %@</source>
        <translation>La version %@ est disponible. Vous avez la version %@.</translation>
    </message>
    <message>
        <source>window_about_title</source>
        <translation>À propos de Kestrune</translation>
    </message>
    <message>
        <source>window_settings_title</source>
        <translation>Paramètres</translation>
    </message>
</context>
</TS>
