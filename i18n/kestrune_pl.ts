<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Kestrune utrzymuje wybraną przeglądarkę i klienta poczty jako domyślne i powiadamia, gdy inny program je zmieni.</translation>
    </message>
    <message>
        <source>about_rights</source>
        <translation>Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>about_support</source>
        <translation>Wesprzyj projekt</translation>
    </message>
    <message>
        <source>about_version</source>
        <translation>Wersja %@ (%@)</translation>
    </message>
    <message>
        <source>about_website</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>alert_browser_changed_message %@ %@</source>
        <translation>Twoja domyślna przeglądarka została zmieniona na %@. Czy chcesz wrócić do %@?</translation>
    </message>
    <message>
        <source>alert_browser_changed_title</source>
        <translation>Zmieniono domyślną przeglądarkę</translation>
    </message>
    <message>
        <source>alert_button_change_back</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>alert_button_keep %@</source>
        <translation>Zachowaj %@</translation>
    </message>
    <message>
        <source>alert_email_changed_message %@ %@</source>
        <translation>Twój domyślny program pocztowy został zmieniony na %@. Czy chcesz wrócić do %@?</translation>
    </message>
    <message>
        <source>alert_email_changed_title</source>
        <translation>Zmieniono domyślny program pocztowy</translation>
    </message>
    <message>
        <source>browser_already_default</source>
        <translation>To już jest domyślna przeglądarka</translation>
    </message>
    <message>
        <source>browser_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>browser_changes_detected</source>
        <translation>Wykryte zmiany</translation>
    </message>
    <message>
        <source>browser_check_interval</source>
        <translation>Częstotliwość sprawdzania</translation>
    </message>
    <message>
        <source>browser_check_on_login</source>
        <translation>Sprawdzaj przy logowaniu</translation>
    </message>
    <message>
        <source>browser_check_on_unlock</source>
        <translation>Sprawdzaj po odblokowaniu ekranu</translation>
    </message>
    <message>
        <source>browser_check_on_wake</source>
        <translation>Sprawdzaj po wybudzeniu z uśpienia</translation>
    </message>
    <message>
        <source>browser_current</source>
        <translation>Domyślna przeglądarka</translation>
    </message>
    <message>
        <source>browser_currently_snoozed</source>
        <translation>Powiadomienia wyciszone</translation>
    </message>
    <message>
        <source>browser_enable_monitoring</source>
        <translation>Włącz monitorowanie</translation>
    </message>
    <message>
        <source>browser_event_monitoring_title</source>
        <translation>Sprawdzanie przy zdarzeniach</translation>
    </message>
    <message>
        <source>browser_last_change</source>
        <translation>Ostatnia zmiana</translation>
    </message>
    <message>
        <source>browser_monitoring_title</source>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>browser_no_browsers</source>
        <translation>Nie znaleziono żadnej przeglądarki.</translation>
    </message>
    <message>
        <source>browser_none</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>browser_none_detected</source>
        <translation>Nie wykryto</translation>
    </message>
    <message>
        <source>browser_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>browser_refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>browser_refresh_alert_message %lld</source>
        <translation>Znalezione przeglądarki: %lld</translation>
    </message>
    <message>
        <source>browser_refresh_alert_title</source>
        <translation>Odświeżono przeglądarki</translation>
    </message>
    <message>
        <source>browser_reset_snooze</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>browser_select_description</source>
        <translation>Kestrune pilnuje, aby ta przeglądarka pozostała domyślna, i proponuje jej przywrócenie, gdy zastąpi ją inny program.</translation>
    </message>
    <message>
        <source>browser_select_target</source>
        <translation>Przeglądarka do ochrony</translation>
    </message>
    <message>
        <source>browser_select_to_enable</source>
        <translation>Wybierz przeglądarkę do ochrony, aby włączyć monitorowanie.</translation>
    </message>
    <message>
        <source>browser_set_failed</source>
        <translation>Nie udało się ustawić tej przeglądarki jako domyślnej.</translation>
    </message>
    <message>
        <source>browser_set_now</source>
        <translation>Ustaw teraz jako domyślną</translation>
    </message>
    <message>
        <source>browser_snooze_description</source>
        <translation>Gdy zachowasz zmienioną domyślną przeglądarkę, Kestrune nie będzie się odzywać przez ten czas.</translation>
    </message>
    <message>
        <source>browser_snooze_duration</source>
        <translation>Czas wyciszenia</translation>
    </message>
    <message>
        <source>browser_snooze_title</source>
        <translation>Wyciszenie</translation>
    </message>
    <message>
        <source>browser_statistics_title</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>browser_status_title</source>
        <translation>Bieżący stan</translation>
    </message>
    <message>
        <source>browser_stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>browser_target_title</source>
        <translation>Chroniona przeglądarka</translation>
    </message>
    <message>
        <source>browser_waiting_prompt</source>
        <translation>Oczekiwanie na wprowadzenie zmiany…</translation>
    </message>
    <message>
        <source>email_already_default</source>
        <translation>To już jest domyślny klient poczty</translation>
    </message>
    <message>
        <source>email_bundle_id %@</source>
        <translation>ID: %@</translation>
    </message>
    <message>
        <source>email_changes_detected</source>
        <translation>Wykryte zmiany</translation>
    </message>
    <message>
        <source>email_check_interval</source>
        <translation>Częstotliwość sprawdzania</translation>
    </message>
    <message>
        <source>email_check_on_login</source>
        <translation>Sprawdzaj przy logowaniu</translation>
    </message>
    <message>
        <source>email_check_on_unlock</source>
        <translation>Sprawdzaj po odblokowaniu ekranu</translation>
    </message>
    <message>
        <source>email_check_on_wake</source>
        <translation>Sprawdzaj po wybudzeniu z uśpienia</translation>
    </message>
    <message>
        <source>email_current</source>
        <translation>Domyślny klient poczty</translation>
    </message>
    <message>
        <source>email_currently_snoozed</source>
        <translation>Powiadomienia wyciszone</translation>
    </message>
    <message>
        <source>email_enable_monitoring</source>
        <translation>Włącz monitorowanie</translation>
    </message>
    <message>
        <source>email_event_monitoring_title</source>
        <translation>Sprawdzanie przy zdarzeniach</translation>
    </message>
    <message>
        <source>email_last_change</source>
        <translation>Ostatnia zmiana</translation>
    </message>
    <message>
        <source>email_monitoring_title</source>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>email_no_clients</source>
        <translation>Nie znaleziono żadnego klienta poczty.</translation>
    </message>
    <message>
        <source>email_none</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>email_none_detected</source>
        <translation>Nie wykryto</translation>
    </message>
    <message>
        <source>email_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>email_refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>email_refresh_alert_message %lld</source>
        <translation>Znalezione klienty poczty: %lld</translation>
    </message>
    <message>
        <source>email_refresh_alert_title</source>
        <translation>Odświeżono klienty poczty</translation>
    </message>
    <message>
        <source>email_reset_snooze</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>email_select_description</source>
        <translation>Kestrune pilnuje, aby ten klient poczty pozostał domyślny, i proponuje jego przywrócenie, gdy zastąpi go inny program.</translation>
    </message>
    <message>
        <source>email_select_target</source>
        <translation>Klient poczty do ochrony</translation>
    </message>
    <message>
        <source>email_select_to_enable</source>
        <translation>Wybierz klienta poczty do ochrony, aby włączyć monitorowanie.</translation>
    </message>
    <message>
        <source>email_set_failed</source>
        <translation>Nie udało się ustawić tego klienta poczty jako domyślnego.</translation>
    </message>
    <message>
        <source>email_set_now</source>
        <translation>Ustaw teraz jako domyślny</translation>
    </message>
    <message>
        <source>email_snooze_description</source>
        <translation>Gdy zachowasz zmienionego domyślnego klienta poczty, Kestrune nie będzie się odzywać przez ten czas.</translation>
    </message>
    <message>
        <source>email_snooze_duration</source>
        <translation>Czas wyciszenia</translation>
    </message>
    <message>
        <source>email_snooze_title</source>
        <translation>Wyciszenie</translation>
    </message>
    <message>
        <source>email_statistics_title</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>email_status_title</source>
        <translation>Bieżący stan</translation>
    </message>
    <message>
        <source>email_stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>email_target_title</source>
        <translation>Chroniony klient poczty</translation>
    </message>
    <message>
        <source>email_waiting_prompt</source>
        <translation>Oczekiwanie na wprowadzenie zmiany…</translation>
    </message>
    <message>
        <source>feedback_description</source>
        <translation>Twoja opinia pomaga ulepszać Kestrune. Napisz, co działa, co nie działa i czego Ci brakuje.</translation>
    </message>
    <message>
        <source>feedback_error_message</source>
        <translation>Nie udało się wysłać opinii. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>feedback_error_title</source>
        <translation>Nie wysłano opinii</translation>
    </message>
    <message>
        <source>feedback_mood_delighted</source>
        <translation>Zachwycony</translation>
    </message>
    <message>
        <source>feedback_mood_happy</source>
        <translation>Zadowolony</translation>
    </message>
    <message>
        <source>feedback_mood_neutral</source>
        <translation>Neutralnie</translation>
    </message>
    <message>
        <source>feedback_mood_unhappy</source>
        <translation>Niezadowolony</translation>
    </message>
    <message>
        <source>feedback_mood_very_unhappy</source>
        <translation>Bardzo niezadowolony</translation>
    </message>
    <message>
        <source>feedback_not_set_up_message</source>
        <translation>Wysyłanie opinii nie jest skonfigurowane w tej kopii Kestrune.</translation>
    </message>
    <message>
        <source>feedback_question</source>
        <translation>Jak podoba Ci się Kestrune?</translation>
    </message>
    <message>
        <source>feedback_send</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>feedback_sending</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>feedback_sent_message</source>
        <translation>Twoja opinia została wysłana.</translation>
    </message>
    <message>
        <source>feedback_sent_title</source>
        <translation>Dziękujemy!</translation>
    </message>
    <message>
        <source>feedback_tag_cool_app</source>
        <translation>Świetna aplikacja</translation>
    </message>
    <message>
        <source>feedback_tag_idea</source>
        <translation>Pomysł</translation>
    </message>
    <message>
        <source>feedback_tag_issue</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>feedback_tag_label</source>
        <translation>Czego to dotyczy?</translation>
    </message>
    <message>
        <source>feedback_tag_other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>feedback_tag_translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>feedback_text_placeholder</source>
        <translation>Napisz tutaj swoją wiadomość…</translation>
    </message>
    <message>
        <source>feedback_title</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>general_appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>general_appearance_dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>general_appearance_light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>general_appearance_system</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>general_buy_coffee</source>
        <translation>Postaw mi kawę</translation>
    </message>
    <message>
        <source>general_cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>general_check_at_startup</source>
        <translation>Sprawdzaj przy uruchomieniu</translation>
    </message>
    <message>
        <source>general_check_for_updates</source>
        <translation>Sprawdź aktualizacje teraz</translation>
    </message>
    <message>
        <source>general_colored_icon</source>
        <translation>Kolorowa ikona w zasobniku</translation>
    </message>
    <message>
        <source>general_delete_logs</source>
        <translation>Usuń dziennik zmian</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_button</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_message</source>
        <translation>Wszystkie wpisy dziennika zmian zostaną usunięte wraz z zachowanymi kopiami nieczytelnego dziennika. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>general_delete_logs_confirm_title</source>
        <translation>Usunąć dziennik zmian?</translation>
    </message>
    <message>
        <source>general_description</source>
        <translation>Kestrune dba o to, by domyślna przeglądarka internetowa i domyślny klient poczty pozostały takie, jakie wybrałeś.</translation>
    </message>
    <message>
        <source>general_feature_1</source>
        <translation>Chroni domyślną przeglądarkę i domyślnego klienta poczty</translation>
    </message>
    <message>
        <source>general_feature_2</source>
        <translation>Ostrzega, gdy inny program je zmieni</translation>
    </message>
    <message>
        <source>general_feature_3</source>
        <translation>Sprawdza regularnie oraz po wybudzeniu, odblokowaniu i zalogowaniu</translation>
    </message>
    <message>
        <source>general_feature_4</source>
        <translation>Przywraca Twój wybór jednym kliknięciem</translation>
    </message>
    <message>
        <source>general_feature_5</source>
        <translation>Liczy i zapisuje każdą zmianę</translation>
    </message>
    <message>
        <source>general_features_title</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>general_language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>general_launch_at_login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>general_launch_at_login_failed</source>
        <translation>Nie udało się zmienić opcji „Uruchamiaj po zalogowaniu”. Przełącznik pokazuje, co zrobi pulpit.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_control</source>
        <translation>Ścieżka Kestrune zawiera znak sterujący, więc wpis autostartu nie może jej wskazać. Przenieś Kestrune do folderu o zwykłej nazwie.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_not_utf8</source>
        <translation>Ścieżka Kestrune zawiera znaki spoza UTF-8, więc wpis autostartu nie może jej wskazać. Przenieś Kestrune do folderu o zwykłej nazwie.</translation>
    </message>
    <message>
        <source>general_launch_at_login_path_percent</source>
        <translation>Ścieżka Kestrune zawiera znak „%”, a pulpity nie uruchamiają takiego programu po zalogowaniu. Przenieś Kestrune do folderu bez tego znaku.</translation>
    </message>
    <message>
        <source>general_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>general_reset_counters</source>
        <translation>Wyzeruj liczniki zmian</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_button</source>
        <translation>Wyzeruj liczniki</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_message</source>
        <translation>Oba liczniki zmian zostaną wyzerowane, a daty ostatnich zmian usunięte.</translation>
    </message>
    <message>
        <source>general_reset_counters_confirm_title</source>
        <translation>Wyzerować liczniki zmian?</translation>
    </message>
    <message>
        <source>general_reset_settings</source>
        <translation>Resetuj wszystkie ustawienia</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_button</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_message</source>
        <translation>Monitorowanie, częstotliwość sprawdzania, czas wstrzymania, sprawdzanie po wybudzeniu, odblokowaniu i zalogowaniu, kolor ikony, uruchamianie po zalogowaniu, wygląd, ustawienia aktualizacji i język wrócą do wartości domyślnych. Wybrana przeglądarka i klient poczty, liczniki oraz dziennik zmian pozostaną bez zmian.</translation>
    </message>
    <message>
        <source>general_reset_settings_confirm_title</source>
        <translation>Zresetować wszystkie ustawienia?</translation>
    </message>
    <message>
        <source>general_reset_title</source>
        <translation>Resetowanie i konserwacja</translation>
    </message>
    <message>
        <source>general_reset_update_reminder_snooze</source>
        <translation>Resetuj przypomnienie o aktualizacji</translation>
    </message>
    <message>
        <source>general_settings_title</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>general_support_description</source>
        <translation>Kestrune jest bezpłatny. Jeśli jest dla Ciebie przydatny, możesz wesprzeć jego rozwój niewielką darowizną.</translation>
    </message>
    <message>
        <source>general_support_title</source>
        <translation>Wesprzyj Kestrune</translation>
    </message>
    <message>
        <source>general_update_check_interval</source>
        <translation>Sprawdzaj automatycznie</translation>
    </message>
    <message>
        <source>general_updates_title</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>interval_daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>interval_every_10_minutes</source>
        <translation>Co 10 minut</translation>
    </message>
    <message>
        <source>interval_every_5_minutes</source>
        <translation>Co 5 minut</translation>
    </message>
    <message>
        <source>interval_every_hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>interval_every_minute</source>
        <translation>Co minutę</translation>
    </message>
    <message>
        <source>interval_none</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>log_clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>log_clear_cancel_button</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>log_clear_confirm_button</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>log_clear_confirm_message</source>
        <translation>Spowoduje to usunięcie wszystkich zapisanych zmian, niezależnie od filtra. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>log_clear_confirm_title</source>
        <translation>Wyczyścić cały dziennik?</translation>
    </message>
    <message>
        <source>log_empty_description</source>
        <translation>Gdy inny program zmieni domyślną przeglądarkę lub domyślnego klienta poczty, zmiana zostanie tu zapisana.</translation>
    </message>
    <message>
        <source>log_empty_title</source>
        <translation>Brak zarejestrowanych zmian</translation>
    </message>
    <message>
        <source>log_export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>log_export_failed_message %@</source>
        <translation>Nie udało się zapisać dziennika: %@</translation>
    </message>
    <message>
        <source>log_export_failed_title</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>log_export_filename</source>
        <translation>Kestrune-dziennik</translation>
    </message>
    <message>
        <source>log_filter_all</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>log_filter_browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>log_filter_email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>log_filter_label</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>log_refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>menu_about</source>
        <translation>O programie Kestrune</translation>
    </message>
    <message>
        <source>menu_quit</source>
        <translation>Zakończ Kestrune</translation>
    </message>
    <message>
        <source>menu_settings</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>snooze_15_minutes</source>
        <translation>15 minut</translation>
    </message>
    <message>
        <source>snooze_1_hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>snooze_30_minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>snooze_4_hours</source>
        <translation>4 godziny</translation>
    </message>
    <message>
        <source>snooze_rest_of_today</source>
        <translation>Do końca dnia</translation>
    </message>
    <message>
        <source>status_default_browser</source>
        <translation>Domyślna przeglądarka</translation>
    </message>
    <message>
        <source>status_default_email</source>
        <translation>Domyślny klient poczty</translation>
    </message>
    <message>
        <source>status_mismatch</source>
        <translation>Niezgodność</translation>
    </message>
    <message>
        <source>status_none</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>status_not_protected</source>
        <translation>Niechronione</translation>
    </message>
    <message>
        <source>status_protected</source>
        <translation>Chronione</translation>
    </message>
    <message>
        <source>status_row_heading %@ %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>status_should_be %@</source>
        <translation>Powinno być: %@</translation>
    </message>
    <message>
        <source>tab_browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>tab_email</source>
        <translation>Poczta</translation>
    </message>
    <message>
        <source>tab_feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>tab_general</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>tab_log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>update_available_message</source>
        <translation>Dostępna jest nowa wersja Kestrune: **%@**.</translation>
    </message>
    <message>
        <source>update_available_title</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>update_brew_command_hint</source>
        <translation>Aby zaktualizować, uruchom to polecenie w terminalu:</translation>
    </message>
    <message>
        <source>update_brew_hint</source>
        <translation>Zainstalowano przez Homebrew</translation>
    </message>
    <message>
        <source>update_copy_command</source>
        <translation>Kopiuj polecenie</translation>
    </message>
    <message>
        <source>update_interval_12h</source>
        <translation>Co 12 godzin</translation>
    </message>
    <message>
        <source>update_interval_6h</source>
        <translation>Co 6 godzin</translation>
    </message>
    <message>
        <source>update_interval_daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>update_interval_never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>update_interval_weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>update_later_button</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>update_no_updates_message</source>
        <translation>Używasz najnowszej wersji Kestrune.</translation>
    </message>
    <message>
        <source>update_no_updates_title</source>
        <translation>Brak dostępnych aktualizacji</translation>
    </message>
    <message>
        <source>updater_check_failed</source>
        <translation>Nie udało się sprawdzić aktualizacji.</translation>
    </message>
    <message>
        <source>updater_checking</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>updater_close_button</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>updater_current_version %@</source>
        <translation>Kestrune %@ to najnowsza dostępna wersja.</translation>
    </message>
    <message>
        <source>updater_failure_no_data</source>
        <translation>Kanał aktualizacji nie przesłał żadnych danych.</translation>
    </message>
    <message>
        <source>updater_failure_unreadable</source>
        <translation>Nie można odczytać kanału aktualizacji.</translation>
    </message>
    <message>
        <source>updater_open_download</source>
        <translation>Strona pobierania</translation>
    </message>
    <message>
        <source>updater_open_release_notes</source>
        <translation>Informacje o wydaniu</translation>
    </message>
    <message>
        <source>updater_title</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>updater_up_to_date</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
    <message>
        <source>updater_update_available</source>
        <translation>Dostępna jest nowa wersja Kestrune!</translation>
    </message>
    <message>
        <source>updater_version_info %@ %@</source>
        <translation>Dostępna jest wersja %@. Masz wersję %@.</translation>
    </message>
    <message>
        <source>window_about_title</source>
        <translation>O programie Kestrune</translation>
    </message>
    <message>
        <source>window_settings_title</source>
        <translation>Ustawienia</translation>
    </message>
</context>
</TS>
