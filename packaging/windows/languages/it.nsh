; The installer's own texts in Italian; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "Italian"
LangString SectionRun ${LANG_ITALIAN} "Avvia Vantor all'accesso"
LangString SectionRemoveSettings ${LANG_ITALIAN} "Rimuovi le mie impostazioni di Vantor"
LangString ShortcutComment ${LANG_ITALIAN} "Orologio da scrivania Vantor"
LangString InUseInstall ${LANG_ITALIAN} "Vantor è ancora in esecuzione, quindi i suoi file non possono essere sostituiti.$\r$\n$\r$\nChiudi Vantor (clic destro sull'orologio, poi «Esci») e scegli «Riprova». «Annulla» lascia Vantor installato com'era."
LangString InUseUninstall ${LANG_ITALIAN} "Vantor è ancora in esecuzione, quindi non può essere rimosso.$\r$\n$\r$\nChiudi Vantor (clic destro sull'orologio, poi «Esci») e scegli «Riprova». «Annulla» lascia Vantor installato com'era."
LangString FilesLeft ${LANG_ITALIAN} "Alcuni file di Vantor non sono stati rimossi, quindi Vantor resta in «App e funzionalità». Chiudi i programmi che potrebbero usarli e disinstalla di nuovo Vantor."
