<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DialogPictures</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>Left Pedal</source>
        <translation>Pedal links</translation>
    </message>
    <message>
        <source>Middle Pedal</source>
        <translation>Pedal Mitte</translation>
    </message>
    <message>
        <source>Right Pedal</source>
        <translation>Pedal rechts</translation>
    </message>
    <message>
        <source>Jack 1</source>
        <translation>Jack 1</translation>
    </message>
    <message>
        <source>Jack 2</source>
        <translation>Jack 2</translation>
    </message>
    <message>
        <source>Jack 3</source>
        <translation>Jack 3</translation>
    </message>
    <message>
        <source>Jack 4</source>
        <translation>Jack 4</translation>
    </message>
    <message>
        <source>Left pedal</source>
        <translation>Pedal links</translation>
    </message>
    <message>
        <source>Middle pedal</source>
        <translation>Pedal Mitte</translation>
    </message>
    <message>
        <source>Right pedal</source>
        <translation>Pedal rechts</translation>
    </message>
    <message>
        <source>left pedal</source>
        <translation>das linke Pedal</translation>
    </message>
    <message>
        <source>middle pedal</source>
        <translation>das mittlere Pedal</translation>
    </message>
    <message>
        <source>right pedal</source>
        <translation>das rechte Pedal</translation>
    </message>
    <message>
        <source>jack 1</source>
        <translation>Jack 1</translation>
    </message>
    <message>
        <source>jack 2</source>
        <translation>Jack 2</translation>
    </message>
    <message>
        <source>jack 3</source>
        <translation>Jack 3</translation>
    </message>
    <message>
        <source>jack 4</source>
        <translation>Jack 4</translation>
    </message>
</context>
<context>
    <name>TActionCommands</name>
    <message>
        <source>Paste action</source>
        <translation>Aktion einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no action to paste: &quot;%1&quot;</source>
        <translation>Die Zwischenablage enthält keine Aktion zum Einfügen: „%1“</translation>
    </message>
    <message>
        <source>The clipboard&apos;s text &quot;%1&quot; is not pasted: %2</source>
        <translation>Der Text „%1“ aus der Zwischenablage wird nicht eingefügt: %2</translation>
    </message>
    <message>
        <source>%1 commands</source>
        <translation>Befehle für %1</translation>
    </message>
    <message>
        <source>Edit steps</source>
        <translation>Schritte bearbeiten</translation>
    </message>
    <message>
        <source>Copy action</source>
        <translation>Aktion kopieren</translation>
    </message>
    <message>
        <source>Swap with</source>
        <translation>Tauschen mit</translation>
    </message>
    <message>
        <source>Clear input</source>
        <translation>Eingang leeren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>TActionsPreview</name>
    <message>
        <source>*Differs</source>
        <translation>*Anders</translation>
    </message>
    <message>
        <source>%1 differs from the editor</source>
        <translation>%1 weicht vom Editor ab</translation>
    </message>
    <message>
        <source>Not in it: keeps its own action</source>
        <translation>Nicht enthalten: behält seine eigene Aktion</translation>
    </message>
</context>
<context>
    <name>TCommandRow</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change to the actions</source>
        <translation>Die letzte Änderung an den Aktionen zurücknehmen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Die zuletzt zurückgenommene Änderung wiederholen</translation>
    </message>
    <message>
        <source>Edit steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Edit the steps of %1&apos;s action in place (double-click a box for another input)</source>
        <translation>Die Schritte der Aktion von %1 an Ort und Stelle bearbeiten (Doppelklick auf ein Feld für einen anderen Eingang)</translation>
    </message>
</context>
<context>
    <name>TEditAnnouncements</name>
    <message>
        <source>no action</source>
        <translation>keine Aktion</translation>
    </message>
    <message>
        <source>Editing %1, %2.</source>
        <translation>Bearbeitung von %1, %2.</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <translation>Zurückgenommen: %1</translation>
    </message>
    <message>
        <source>No step left</source>
        <translation>Kein Schritt mehr</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 unchanged: %2</source>
        <translation>%1 unverändert: %2</translation>
    </message>
</context>
<context>
    <name>TEditWayOut</name>
    <message>
        <source>While an input is edited every key is a step of its action; hold Escape for a second for Done, Cancel and the other commands of the edit.</source>
        <translation>Während ein Eingang bearbeitet wird, ist jede Taste ein Schritt seiner Aktion; Escape eine Sekunde lang halten für Fertig, Abbruch und die anderen Befehle der Bearbeitung.</translation>
    </message>
    <message>
        <source>Commands of the edit</source>
        <translation>Befehle der Bearbeitung</translation>
    </message>
</context>
<context>
    <name>TEditingPanel</name>
    <message>
        <source>SELECT SINGLE OR MULTIPLE THEN TYPE IN THE BOX OR SELECT SPECIAL ACTION</source>
        <translation>EINZEL ODER MEHRFACH WÄHLEN, DANN IM FELD TIPPEN ODER SONDERAKTION WÄHLEN</translation>
    </message>
    <message>
        <source>Action being edited</source>
        <translation>Bearbeitete Aktion</translation>
    </message>
    <message>
        <source>Single Action</source>
        <translation>Einzelaktion</translation>
    </message>
    <message>
        <source>Multiple Actions (Macro)</source>
        <translation>Mehrfachaktion (Makro)</translation>
    </message>
    <message>
        <source>Special Actions</source>
        <translation>Sonderaktionen</translation>
    </message>
    <message>
        <source>Opens the menu of special actions</source>
        <translation>Öffnet das Menü der Sonderaktionen</translation>
    </message>
    <message>
        <source>Keyboard layout hint</source>
        <translation>Hinweis zur Tastaturbelegung</translation>
    </message>
    <message>
        <source>Recorded by position as %1 — on your keyboard layout this key types %2</source>
        <translation>Nach der Position als %1 aufgenommen – mit Ihrer Tastaturbelegung schreibt diese Taste %2</translation>
    </message>
    <message>
        <source>Recorded as %1; your layout types %2</source>
        <translation>Aufgenommen als %1; Ihre Belegung schreibt %2</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Tastenkürzel des Desktops</translation>
    </message>
    <message>
        <source>Your desktop keeps Super, Alt+Tab and its other shortcuts: pick them from Special Actions</source>
        <translation>Ihr Desktop behält Super, Alt+Tab und seine anderen Kürzel: wählen Sie sie unter Sonderaktionen</translation>
    </message>
    <message>
        <source>The desktop does not hand its own shortcuts (Super, Alt+Tab, Print) to the editor, so they do not reach the action: Special Actions adds Alt + Tab and Windows combinations.</source>
        <translation>Der Desktop gibt seine eigenen Kürzel (Super, Alt+Tab, Druck) nicht an den Editor weiter, sie erreichen die Aktion also nicht: Sonderaktionen fügt Alt + Tab und Windows-Kombinationen hinzu.</translation>
    </message>
    <message>
        <source>Type the keys or pick Special Actions, then Done or Cancel. Hold Escape a second for the edit&apos;s commands.</source>
        <translation>Tasten eingeben oder Sonderaktionen wählen, dann Fertig oder Abbruch. Escape eine Sekunde halten für die Befehle.</translation>
    </message>
    <message>
        <source>A single action is one key without modifiers: the edit became a macro, which holds the modifier with the key.</source>
        <translation>Eine Einzelaktion ist eine Taste ohne Zusatztasten: die Bearbeitung wurde zum Makro, das die Zusatztaste mit der Taste hält.</translation>
    </message>
    <message>
        <source>Now a macro, which can hold modifiers</source>
        <translation>Jetzt ein Makro, das Zusatztasten hält</translation>
    </message>
    <message>
        <source>Record pauses</source>
        <translation>Pausen aufnehmen</translation>
    </message>
    <message>
        <source>While pressed, the time between two keys typed into a macro becomes a pause, to the nearest 0.125 s (at most 10 s; none under 0.125 s).</source>
        <translation>Solange gedrückt, wird die Zeit zwischen zwei in ein Makro getippten Tasten zu einer Pause, auf 0,125 s gerundet (höchstens 10 s; keine unter 0,125 s).</translation>
    </message>
</context>
<context>
    <name>TFileBar</name>
    <message>
        <source>TO RE-PROGRAM CLICK ON A &quot;CONFIGURE&quot; BUTTON, THEN SELECT ACTION(S) AT RIGHT</source>
        <translation>ZUM PROGRAMMIEREN AUF „BELEGEN“ KLICKEN, DANN RECHTS AKTION(EN) WÄHLEN</translation>
    </message>
    <message>
        <source>Image below shows all possible inputs. Your product will have only some of the pedals or jacks shown below</source>
        <translation>Das Bild zeigt alle möglichen Eingänge. Ihr Gerät hat nur einige der abgebildeten Pedale und Buchsen</translation>
    </message>
    <message>
        <source>Open another file</source>
        <translation>Andere Datei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Sichern unter</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>%1 (unit %2, one of %3 plugged in)</source>
        <translation>%1 (Gerät %2, eines von %3 angeschlossenen)</translation>
    </message>
    <message>
        <source>[New file]</source>
        <translation>[Neue Datei]</translation>
    </message>
    <message>
        <source>%1 (unit removed)</source>
        <translation>%1 (Gerät entfernt)</translation>
    </message>
</context>
<context>
    <name>TFileDialogs</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>Pedal – Firmware version : %1</source>
        <translation>Pedal – Firmware-Version : %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Telefon :</translation>
    </message>
    <message>
        <source>%1 (US only)</source>
        <translation>%1 (nur USA)</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>oder %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormKeyPress</name>
    <message>
        <source>Earlier versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>Test the pedals</source>
        <translation>Pedaltest</translation>
    </message>
    <message>
        <source>Show what the unit sends in play mode and which input sends it</source>
        <translation>Zeigen, was das Gerät im Play-Modus sendet und welcher Eingang es sendet</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Write to every unit</source>
        <translation>An alle Geräte</translation>
    </message>
</context>
<context>
    <name>TFormSetups</name>
    <message>
        <source>it holds no input&apos;s line, such as [lpedal]&gt;[escape].</source>
        <translation>sie enthält keine Zeile eines Eingangs, wie [lpedal]&gt;[escape].</translation>
    </message>
    <message>
        <source>line %1, %2: %3</source>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (und %1 weitere)</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>in the selected setup</source>
        <translation>in der gewählten Vorlage</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Keep as setup…</source>
        <translation>Als Vorlage behalten…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>This setup cannot be applied: %1</source>
        <translation>Diese Vorlage kann nicht angewendet werden: %1</translation>
    </message>
    <message>
        <source>This setup cannot be read: %1</source>
        <translation>Diese Vorlage kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Keep as setup</source>
        <translation>Als Vorlage behalten</translation>
    </message>
    <message>
        <source>Rename setup</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>Delete setup</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Delete the setup &quot;%1&quot;?</source>
        <translation>Die Vorlage „%1“ löschen?</translation>
    </message>
    <message>
        <source>The setup could not be deleted: %1</source>
        <translation>Die Vorlage konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Export setup</source>
        <translation>Vorlage exportieren</translation>
    </message>
    <message>
        <source>The setup could not be exported to %1: %2</source>
        <translation>Die Vorlage konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Import setup</source>
        <translation>Vorlage importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not imported as a setup: %2</source>
        <translation>„%1“ wird nicht als Vorlage importiert: %2</translation>
    </message>
    <message>
        <source>Setups to choose from</source>
        <translation>Verfügbare Vorlagen</translation>
    </message>
</context>
<context>
    <name>TFormUnitChoice</name>
    <message>
        <source>Choose a unit</source>
        <translation>Gerät wählen</translation>
    </message>
    <message>
        <source>Several units are plugged in. Which one do you want to edit?</source>
        <translation>Mehrere Geräte sind angeschlossen. Welches möchten Sie bearbeiten?</translation>
    </message>
    <message>
        <source>Units plugged in</source>
        <translation>Angeschlossene Geräte</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>firmware not found</source>
        <translation>Firmware nicht gefunden</translation>
    </message>
</context>
<context>
    <name>TFormUnitsWritten</name>
    <message>
        <source>Write to every unit</source>
        <translation>An alle Geräte schreiben</translation>
    </message>
    <message>
        <source>Written to %1 of %2 units. Switch each unit written to its play mode to use the new actions.</source>
        <translation>Auf %1 von %2 Geräten geschrieben. Schalten Sie jedes beschriebene Gerät in den Play-Modus, um die neuen Aktionen zu nutzen.</translation>
    </message>
    <message>
        <source>Not written: it holds these actions already.</source>
        <translation>Nicht geschrieben: Es enthält diese Aktionen bereits.</translation>
    </message>
    <message>
        <source>Written.</source>
        <translation>Geschrieben.</translation>
    </message>
    <message>
        <source>Written: %1 changed.</source>
        <translation>Geschrieben: %1 geändert.</translation>
    </message>
    <message>
        <source>Not written: its file was changed outside the editor since it was read.</source>
        <translation>Nicht geschrieben: Seine Datei wurde seit dem Lesen außerhalb des Editors geändert.</translation>
    </message>
    <message>
        <source>Not written, its file is as it was: %1</source>
        <translation>Nicht geschrieben, seine Datei ist unverändert: %1</translation>
    </message>
</context>
<context>
    <name>TFormUserDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>TFormVersions</name>
    <message>
        <source>Earlier versions</source>
        <translation>Frühere Versionen</translation>
    </message>
    <message>
        <source>in the selected version</source>
        <translation>in der gewählten Version</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the selected version</source>
        <translation>Die gewählte Version wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this file.</source>
        <translation>Von dieser Datei sind keine früheren Versionen gespeichert.</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translation>Diese Version kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Versions kept, newest first</source>
        <translation>Gespeicherte Versionen, neueste zuerst</translation>
    </message>
</context>
<context>
    <name>THelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The help file could not be opened: %1</source>
        <translation>Die Hilfedatei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Help file not found!</source>
        <translation>Hilfedatei nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>TInputRows</name>
    <message>
        <source>Picture of the unit</source>
        <translation>Bild des Geräts</translation>
    </message>
    <message>
        <source>The unit&apos;s box with the USB cable. On its left side the sockets Jack 3 and Jack 4, on its right side Jack 1 and Jack 2; below it the left, middle and right pedal. Each input has a Configure button on the picture.</source>
        <translation>Das Gehäuse des Geräts mit dem USB-Kabel. Links die Buchsen Jack 3 und Jack 4, rechts Jack 1 und Jack 2; darunter das linke, mittlere und rechte Pedal. Jeder Eingang hat im Bild eine Schaltfläche Belegen.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Belegen</translation>
    </message>
    <message>
        <source>Configure %1</source>
        <translation>%1 belegen</translation>
    </message>
    <message>
        <source>*Modified</source>
        <translation>*Geändert</translation>
    </message>
    <message>
        <source>%1 modified</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>%1 action</source>
        <translation>Aktion von %1</translation>
    </message>
    <message>
        <source>Space or Enter edits the steps; the menu key or Shift+F10 opens the commands</source>
        <translation>Leertaste oder Eingabe bearbeitet die Schritte; die Menütaste oder Umschalt+F10 öffnet die Befehle</translation>
    </message>
    <message>
        <source>Show more...</source>
        <translation>Mehr zeigen...</translation>
    </message>
    <message>
        <source>Show more of %1</source>
        <translation>Mehr von %1 zeigen</translation>
    </message>
    <message>
        <source>Shows the whole action in its box</source>
        <translation>Zeigt die ganze Aktion in ihrem Feld</translation>
    </message>
</context>
<context>
    <name>TLiveFile</name>
    <message>
        <source>Show the earlier versions kept of this file</source>
        <translation>Die gespeicherten früheren Versionen dieser Datei zeigen</translation>
    </message>
    <message>
        <source>Write the current actions to the pedals.txt of every unit plugged in</source>
        <translation>Die aktuellen Aktionen in die pedals.txt jedes angeschlossenen Geräts schreiben</translation>
    </message>
</context>
<context>
    <name>TPauseDialog</name>
    <message>
        <source>Delay</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Length of the pause in seconds</source>
        <translation>Länge der Pause in Sekunden</translation>
    </message>
    <message>
        <source>Pause (0.125 s to 60 s):</source>
        <translation>Pause (0,125 s bis 60 s):</translation>
    </message>
    <message>
        <source>Steps: %1</source>
        <translation>Schritte: %1</translation>
    </message>
</context>
<context>
    <name>TPedalTester</name>
    <message>
        <source>The keys now reach the buttons: Tab moves between them, Space or Enter presses one. Escape goes back to the test.</source>
        <translation>Die Tasten erreichen jetzt die Schaltflächen: Tab wechselt zwischen ihnen, Leertaste oder Eingabe drückt eine. Escape kehrt zum Test zurück.</translation>
    </message>
    <message>
        <source>While this window has the focus it takes every key, Tab and Enter too. Hold Escape for a second to reach Clear and Close with the keys.</source>
        <translation>Solange dieses Fenster den Fokus hat, nimmt es jede Taste, auch Tab und Eingabe. Escape eine Sekunde halten, um Leeren und Schließen mit den Tasten zu erreichen.</translation>
    </message>
    <message>
        <source>no input sends this</source>
        <translation>kein Eingang sendet dies</translation>
    </message>
    <message>
        <source>Test the pedals</source>
        <translation>Pedale testen</translation>
    </message>
    <message>
        <source>Switch the unit to play mode and press a pedal.</source>
        <translation>Schalten Sie das Gerät in den Play-Modus und drücken Sie ein Pedal.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Pedal presses</source>
        <translation>Pedaldrücke</translation>
    </message>
    <message>
        <source>One row for each burst of keys and clicks: its time, its steps and the input that sends it. Mouse clicks here are taken as a pedal&apos;s clicks.</source>
        <translation>Eine Zeile für jede Folge von Tasten und Klicks: ihre Zeit, ihre Schritte und der Eingang, der sie sendet. Mausklicks hier gelten als Klicks eines Pedals.</translation>
    </message>
    <message>
        <source>Clicks here are taken as a pedal&apos;s clicks.</source>
        <translation>Klicks hier gelten als Klicks eines Pedals.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TSessionDialogs</name>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Key modification in progress, apply changes?</source>
        <translation>Tastenänderung in Arbeit, Änderungen übernehmen?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Do you want to save changes to the pedal configuration file?</source>
        <translation>Möchten Sie die Änderungen an der Pedal-Konfigurationsdatei speichern?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Cannot open pedals.txt configuration file.
Create a new file?</source>
        <translation>Die Konfigurationsdatei pedals.txt kann nicht geöffnet werden.
Eine neue Datei anlegen?</translation>
    </message>
    <message>
        <source>%1 was changed outside the editor since it was loaded. Save over it?</source>
        <translation>%1 wurde seit dem Laden außerhalb des Editors geändert. Darüber speichern?</translation>
    </message>
    <message>
        <source>Switch mode</source>
        <translation>Modus wechseln</translation>
    </message>
    <message>
        <source>Switching the mode empties the action. Switch?</source>
        <translation>Ein Moduswechsel leert die Aktion. Wechseln?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were found. Restore them?</source>
        <translation>Ungespeicherte Änderungen an %1 vom %2 wurden gefunden. Wiederherstellen?</translation>
    </message>
    <message>
        <source>Load file</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>Error saving configuration file: %1</source>
        <translation>Fehler beim Speichern der Konfigurationsdatei: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File is not valid: %1</source>
        <translation>Datei ist nicht gültig: %1</translation>
    </message>
    <message>
        <source>File does not exist: %1</source>
        <translation>Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>SAVE DONE.

NOW CHANGE YOUR VM2 TO &apos;PLAY MODE&apos; TO IMPLEMENT CHANGES.</source>
        <translation>GESPEICHERT.

SCHALTEN SIE IHR VM2 JETZT IN DEN &apos;PLAY MODE&apos;, UM DIE ÄNDERUNGEN ZU ÜBERNEHMEN.</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Frühere Versionen</translation>
    </message>
    <message>
        <source>No file is in use: there are no earlier versions to show.</source>
        <translation>Keine Datei in Gebrauch: Es gibt keine früheren Versionen zu zeigen.</translation>
    </message>
    <message>
        <source>Write to every unit</source>
        <translation>An alle Geräte schreiben</translation>
    </message>
    <message>
        <source>No unit is plugged in: there is nothing to write to.</source>
        <translation>Kein Gerät ist angeschlossen: Es gibt nichts zu beschreiben.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: its unit is not plugged in. Plug the unit in again, then save.</source>
        <translation>%1 kann nicht gespeichert werden: sein Gerät ist nicht angeschlossen. Schließen Sie das Gerät wieder an und speichern Sie dann.</translation>
    </message>
    <message>
        <source>These inputs&apos; lines could not be read whole: %1. Each line stays in the file as it is unless you change its input.</source>
        <translation>Die Zeilen dieser Eingänge konnten nicht vollständig gelesen werden: %1. Jede Zeile bleibt in der Datei, wie sie ist, solange Sie ihren Eingang nicht ändern.</translation>
    </message>
</context>
<context>
    <name>TSetupCommands</name>
    <message>
        <source>Apply, rename, delete, export and import setups (%1); %2 keeps the current actions as a setup</source>
        <translation>Vorlagen anwenden, umbenennen, löschen, exportieren und importieren (%1); %2 behält die aktuellen Aktionen als Vorlage</translation>
    </message>
    <message>
        <source>Keep as setup</source>
        <translation>Als Vorlage behalten</translation>
    </message>
</context>
<context>
    <name>TSetupNaming</name>
    <message>
        <source>A setup needs a name.</source>
        <translation>Eine Vorlage braucht einen Namen.</translation>
    </message>
    <message>
        <source>A setup&apos;s name can have at most %1 characters.</source>
        <translation>Der Name einer Vorlage kann höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot hold / or \.</source>
        <translation>Der Name einer Vorlage darf weder / noch \ enthalten.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot hold any of &lt; &gt; : &quot; | ? *.</source>
        <translation>Der Name einer Vorlage darf keines von &lt; &gt; : &quot; | ? * enthalten.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot hold control characters.</source>
        <translation>Der Name einer Vorlage darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot begin or end with a dot or a space.</source>
        <translation>Der Name einer Vorlage darf nicht mit einem Punkt oder Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names a device on Windows and cannot be a setup&apos;s name.</source>
        <translation>„%1“ bezeichnet unter Windows ein Gerät und kann kein Vorlagenname sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a setup that comes with the program.</source>
        <translation>„%1“ ist der Name einer Vorlage, die mit dem Programm kommt.</translation>
    </message>
    <message>
        <source>Name of the setup:</source>
        <translation>Name der Vorlage:</translation>
    </message>
    <message>
        <source>Name of the setup</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>A setup named &quot;%1&quot; is kept already.</source>
        <translation>Eine Vorlage namens „%1“ gibt es schon.</translation>
    </message>
    <message>
        <source>A setup named &quot;%1&quot; is kept already. Replace it?</source>
        <translation>Eine Vorlage namens „%1“ gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>The setup could not be kept: %1</source>
        <translation>Die Vorlage konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The setup could not be renamed: %1</source>
        <translation>Die Vorlage konnte nicht umbenannt werden: %1</translation>
    </message>
</context>
<context>
    <name>TShortcuts</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TSpecialMenu</name>
    <message>
        <source>MOUSE ACTIONS</source>
        <translation>MAUSAKTIONEN</translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Left Mouse Double Click</source>
        <translation>Doppelklick links</translation>
    </message>
    <message>
        <source>Middle Mouse Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>EDITING TOOLS</source>
        <translation>BEARBEITEN</translation>
    </message>
    <message>
        <source>Cut (Ctrl + x)</source>
        <translation>Ausschneiden (Ctrl + x)</translation>
    </message>
    <message>
        <source>Copy (Ctrl + c)</source>
        <translation>Kopieren (Ctrl + c)</translation>
    </message>
    <message>
        <source>Paste (Ctrl + v)</source>
        <translation>Einfügen (Ctrl + v)</translation>
    </message>
    <message>
        <source>Select All (Ctrl + a)</source>
        <translation>Alles auswählen (Ctrl + a)</translation>
    </message>
    <message>
        <source>Undo (Ctrl + z)</source>
        <translation>Rückgängig (Ctrl + z)</translation>
    </message>
    <message>
        <source>MEDIA CONTROLS</source>
        <translation>MEDIENSTEUERUNG</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>COMMONLY USED SHORTCUTS</source>
        <translation>HÄUFIGE TASTENKÜRZEL</translation>
    </message>
    <message>
        <source>Web Browser Forward (Alt + right)</source>
        <translation>Browser vorwärts (Alt + right)</translation>
    </message>
    <message>
        <source>Web Browser Back (Alt + left)</source>
        <translation>Browser zurück (Alt + left)</translation>
    </message>
    <message>
        <source>Alt + Tab</source>
        <translation>Alt + Tab</translation>
    </message>
    <message>
        <source>Ctrl + Alt + Delete</source>
        <translation>Ctrl + Alt + Delete</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Windows Combination (Win + _)</source>
        <translation>Windows-Kombination (Win + _)</translation>
    </message>
    <message>
        <source>PEDAL RESPONSE</source>
        <translation>PEDALVERHALTEN</translation>
    </message>
    <message>
        <source>Slow Output (speed1)</source>
        <translation>Langsame Ausgabe (speed1)</translation>
    </message>
    <message>
        <source>Default Output (speed3)</source>
        <translation>Normale Ausgabe (speed3)</translation>
    </message>
    <message>
        <source>Fast Output (speed5)</source>
        <translation>Schnelle Ausgabe (speed5)</translation>
    </message>
    <message>
        <source>Short Delay (125ms)</source>
        <translation>Kurze Pause (125ms)</translation>
    </message>
    <message>
        <source>Long Delay (500ms)</source>
        <translation>Lange Pause (500ms)</translation>
    </message>
    <message>
        <source>Different Press &amp;&amp; Release</source>
        <translation>Drücken &amp;&amp; Loslassen getrennt</translation>
    </message>
    <message>
        <source>Different Press &amp; Release</source>
        <translation>Drücken &amp; Loslassen getrennt</translation>
    </message>
    <message>
        <source>Add &quot;Different Press &amp;&amp; Release&quot; to current macro?</source>
        <translation>„Drücken &amp;&amp; Loslassen getrennt“ zum aktuellen Makro hinzufügen?</translation>
    </message>
    <message>
        <source>Type text…</source>
        <translation>Text eingeben…</translation>
    </message>
    <message>
        <source>Delay…</source>
        <translation>Pause…</translation>
    </message>
</context>
<context>
    <name>TTypeTextDialog</name>
    <message>
        <source>Type text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>The text is typed on this computer&apos;s keyboard layout.</source>
        <translation>Der Text wird mit der Tastaturbelegung dieses Computers geschrieben.</translation>
    </message>
    <message>
        <source>The text is typed on this computer&apos;s keyboard layout: %1.</source>
        <translation>Der Text wird mit der Tastaturbelegung dieses Computers geschrieben: %1.</translation>
    </message>
    <message>
        <source>Text to type</source>
        <translation>Zu schreibender Text</translation>
    </message>
    <message>
        <source>Add the steps</source>
        <translation>Schritte hinzufügen</translation>
    </message>
    <message>
        <source>This computer&apos;s keyboard layout could not be read.</source>
        <translation>Die Tastaturbelegung dieses Computers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The keyboard layout cannot type: %1</source>
        <translation>Diese Tastaturbelegung kann nicht schreiben: %1</translation>
    </message>
    <message>
        <source>The keyboard layout types only with a dead key: %1</source>
        <translation>Diese Tastaturbelegung schreibt nur mit einer Tottaste: %1</translation>
    </message>
    <message>
        <source>Steps: %1</source>
        <translation>Schritte: %1</translation>
    </message>
    <message>
        <source>Nothing is added.</source>
        <translation>Es wird nichts hinzugefügt.</translation>
    </message>
</context>
</TS>
