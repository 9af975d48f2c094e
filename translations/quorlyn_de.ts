<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>About...</source>
        <translation>Über Quorlyn...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the
GNU General Public License,
version 3 or later</source>
        <translation>Freie Software unter der
GNU General Public License,
Version 3 oder später</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]... [LIST]
</source>
        <translation>Aufruf: %1 [OPTION]... [LISTE]
</translation>
    </message>
    <message>
        <source>Keep lists of people who go by several names.
</source>
        <translation>Listen von Personen führen, die unter mehreren Namen auftreten.
</translation>
    </message>
    <message>
        <source>With LIST, start with that list file open, just as File, Open would open it;
a relative LIST is taken from the current directory.  A list that cannot be
read is named on the status line, and the program starts without it.
</source>
        <translation>Mit LISTE startet das Programm mit dieser Listendatei geöffnet, so wie Datei,
Öffnen sie öffnen würde; eine relative LISTE gilt ab dem aktuellen Ordner.
Eine Liste, die nicht gelesen werden kann, wird in der Statuszeile genannt,
und das Programm startet ohne sie.
</translation>
    </message>
    <message>
        <source>Report bugs to: %1
</source>
        <translation>Fehler melden an: %1
</translation>
    </message>
    <message>
        <source>Quorlyn home page: &lt;%1&gt;
</source>
        <translation>Quorlyn-Homepage: &lt;%1&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder später
&lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ungültige Option -- „%1“</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>Option „%1“ erlaubt kein Argument</translation>
    </message>
    <message>
        <source>more than one list given</source>
        <translation>mehr als eine Liste angegeben</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are passed on to it:</source>
        <translation>Die eigenen Optionen von Qt werden an Qt weitergegeben:</translation>
    </message>
    <message>
        <source>      --desktop  keep dir.dat in the program&apos;s state folder, as the desktop
                 entry starts it
      --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>      --desktop  dir.dat im Zustandsordner des Programms führen, wie der
                 Desktop-Eintrag es startet
      --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden
</translation>
    </message>
    <message>
        <source>The folder of the list opened or saved last is kept in the file dir.dat: in
the current directory, or with --desktop in $XDG_STATE_HOME/quorlyn
(~/.local/state/quorlyn when XDG_STATE_HOME is not set).
</source>
        <translation>Der Ordner der zuletzt geöffneten oder gespeicherten Liste steht in der Datei
dir.dat: im aktuellen Ordner, mit --desktop in $XDG_STATE_HOME/quorlyn
(~/.local/state/quorlyn, wenn XDG_STATE_HOME nicht gesetzt ist).
</translation>
    </message>
    <message>
        <source>usage: %1 [--help] [--version] [--desktop] [LIST]</source>
        <translation>Aufruf: %1 [--help] [--version] [--desktop] [LISTE]</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>Option „%1“ verlangt ein Argument</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no file of this computer</source>
        <translation>„%1“ ist keine Datei dieses Computers</translation>
    </message>
    <message>
        <source>%1: could not open the display to show the windows on
</source>
        <translation>%1: Die Anzeige, auf der die Fenster erscheinen sollen, kann nicht geöffnet werden
</translation>
    </message>
    <message>
        <source>%1: no display to show the windows on (DISPLAY is not set)
</source>
        <translation>%1: Keine Anzeige, auf der die Fenster erscheinen können (DISPLAY ist nicht gesetzt)
</translation>
    </message>
    <message>
        <source>Without windows, for scripts:
  %1 --export=vcard|csv LIST [OUTPUT]
                 write LIST as vCard 4.0 cards or as a CSV table (UTF-8) to
                 OUTPUT, replacing it safely, or to standard output when
                 OUTPUT is absent or -
</source>
        <translation>Ohne Fenster, für Skripte:
  %1 --export=vcard|csv LISTE [AUSGABE]
                 LISTE als vCard-4.0-Karten oder als CSV-Tabelle (UTF-8) nach
                 AUSGABE schreiben, die sicher ersetzt wird, oder auf die
                 Standardausgabe, wenn AUSGABE fehlt oder - ist
</translation>
    </message>
    <message>
        <source>Exit status is 0, 1 if a file could not be read or written, or 2 if the
command line could not be understood.
</source>
        <translation>Der Rückgabewert ist 0, 1, wenn eine Datei nicht gelesen oder geschrieben
werden konnte, oder 2, wenn die Befehlszeile nicht verstanden wurde.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no format to export to (vcard or csv)</source>
        <translation>„%1“ ist kein Exportformat (vcard oder csv)</translation>
    </message>
    <message>
        <source>  %1 --duplicates LIST...
                 print the names that are the same or alike (differing only
                 in case, spacing, accents or punctuation) and the aliases
                 held twice or under several names, in all the LISTs, a
                 group a paragraph
</source>
        <translation>  %1 --duplicates LISTE...
                 die Namen ausgeben, die gleich oder ähnlich sind (nur in
                 Groß- und Kleinschreibung, Leerraum, Akzenten oder
                 Satzzeichen verschieden), und die Aliasnamen, die zweimal
                 oder unter mehreren Namen stehen, in allen LISTEN, eine
                 Gruppe je Absatz
</translation>
    </message>
    <message>
        <source>--duplicates and --export go one at a time</source>
        <translation>--duplicates und --export gehen nur einzeln</translation>
    </message>
    <message>
        <source>no list to search for duplicates given</source>
        <translation>keine Liste zur Suche nach Duplikaten angegeben</translation>
    </message>
    <message>
        <source>no list to export given</source>
        <translation>keine Liste zum Exportieren angegeben</translation>
    </message>
    <message>
        <source>more than a list and an output given</source>
        <translation>mehr als eine Liste und eine Ausgabe angegeben</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>ein anderes Programm hält die Datei gesperrt</translation>
    </message>
    <message>
        <source>a link another user made in a shared folder, not followed</source>
        <translation>eine Verknüpfung eines anderen Benutzers in einem geteilten Ordner, ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <source>another user&apos;s file in a shared folder, not written</source>
        <translation>die Datei eines anderen Benutzers in einem geteilten Ordner, nicht geschrieben</translation>
    </message>
    <message>
        <source>the file changes under every read of it</source>
        <translation>die Datei ändert sich bei jedem Lesen</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no such list file</source>
        <translation>keine solche Listendatei</translation>
    </message>
    <message>
        <source>the file ends before the list does (cut short, or no list)</source>
        <translation>die Datei endet vor der Liste (abgeschnitten, oder keine Liste)</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation>konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>could not be written: %1</source>
        <translation>konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>is the list itself; the export is not written over it</source>
        <translation>ist die Liste selbst; der Export wird nicht darüber geschrieben</translation>
    </message>
    <message>
        <source>  %1 --import=FILE LIST
                 merge the vCard or CSV FILE into LIST and print what was
                 added, merged and left out
</source>
        <translation>  %1 --import=DATEI LISTE
                 die vCard- oder CSV-DATEI in LISTE übernehmen und ausgeben,
                 was hinzugefügt, zusammengeführt und ausgelassen wurde
</translation>
    </message>
    <message>
        <source>--import, --export and --duplicates go one at a time</source>
        <translation>--import, --export und --duplicates gehen nur einzeln</translation>
    </message>
    <message>
        <source>--import takes one list to merge into</source>
        <translation>--import braucht genau eine Liste, in die übernommen wird</translation>
    </message>
    <message>
        <source>line %1: neither a vCard nor a CSV table with a name column</source>
        <translation>Zeile %1: weder eine vCard noch eine CSV-Tabelle mit einer Namensspalte</translation>
    </message>
    <message>
        <source>line %1: a card that does not end</source>
        <translation>Zeile %1: eine Karte, die nicht endet</translation>
    </message>
    <message>
        <source>line %1: a charset that cannot be read</source>
        <translation>Zeile %1: ein Zeichensatz, der nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>line %1: a quoted cell that does not end</source>
        <translation>Zeile %1: eine Zelle in Anführungszeichen, die nicht endet</translation>
    </message>
    <message>
        <source>added: %1</source>
        <translation>hinzugefügt: %1</translation>
    </message>
    <message>
        <source>merged: %1</source>
        <translation>zusammengeführt: %1</translation>
    </message>
    <message>
        <source>left out, no free slot: %1</source>
        <translation>ausgelassen, kein freier Platz: %1</translation>
    </message>
    <message>
        <source>left out, a character the list cannot keep: %1</source>
        <translation>ausgelassen, ein Zeichen, das die Liste nicht speichern kann: %1</translation>
    </message>
    <message>
        <source>left out, no room for more aliases: %1</source>
        <translation>ausgelassen, kein Platz für weitere Aliasse: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>List File Usage</source>
        <translation>Listendateien</translation>
    </message>
    <message>
        <source>LIST FILE USAGE:</source>
        <translation>LISTENDATEIEN:</translation>
    </message>
    <message>
        <source>Creating a New File:</source>
        <translation>Eine neue Datei anlegen:</translation>
    </message>
    <message>
        <source>Choose New from the File menu. It clears the window and
gives the new list the default name List.lst.</source>
        <translation>Wählen Sie Neu im Menü Datei. Das Fenster wird geleert,
und die neue Liste erhält den Standardnamen List.lst.</translation>
    </message>
    <message>
        <source>The file won&apos;t technically exist until you save it.</source>
        <translation>Die Datei entsteht erst, wenn Sie sie speichern.</translation>
    </message>
    <message>
        <source>Opening a File:</source>
        <translation>Eine Datei öffnen:</translation>
    </message>
    <message>
        <source>Choose Open from the File menu. Pick the drive and the
directory, click the file so that its name goes into the
text box, then press Open. Lists made by versions 1.0,
1.1 and 1.2 cannot be loaded.</source>
        <translation>Wählen Sie Öffnen im Menü Datei. Wählen Sie Laufwerk und
Ordner, klicken Sie die Datei an, damit ihr Name in das
Textfeld kommt, und drücken Sie Öffnen. Listen der
Versionen 1.0, 1.1 und 1.2 können nicht geladen werden.</translation>
    </message>
    <message>
        <source>Clearing the list form:</source>
        <translation>Das Listenfenster leeren:</translation>
    </message>
    <message>
        <source>Choose Close from the File menu. It closes the current
list and leaves a blank window.</source>
        <translation>Wählen Sie Schließen im Menü Datei. Die aktuelle Liste
wird geschlossen, das Fenster bleibt leer.</translation>
    </message>
    <message>
        <source>Saving a File:</source>
        <translation>Eine Datei speichern:</translation>
    </message>
    <message>
        <source>Choose Save from the File menu. The list is saved in the
current directory, always with the extension &quot;.lst&quot;.
Save As saves it in another place or under another name.</source>
        <translation>Wählen Sie Speichern im Menü Datei. Die Liste wird im
aktuellen Ordner gespeichert, immer mit der Endung &quot;.lst&quot;.
Speichern unter speichert sie an einem anderen Ort oder
unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Be sure to save the file each time after you change
any data in the fields.</source>
        <translation>Speichern Sie die Datei jedes Mal, nachdem Sie Daten
in den Feldern geändert haben.</translation>
    </message>
    <message>
        <source>Saving a File as Text:</source>
        <translation>Eine Datei als Text speichern:</translation>
    </message>
    <message>
        <source>Choose Save as Text from the File menu. The current list
is saved as a text file.</source>
        <translation>Wählen Sie Als Text speichern im Menü Datei. Die aktuelle
Liste wird als Textdatei gespeichert.</translation>
    </message>
    <message>
        <source>Printing a File:</source>
        <translation>Eine Datei drucken:</translation>
    </message>
    <message>
        <source>Editing List Data</source>
        <translation>Listendaten</translation>
    </message>
    <message>
        <source>EDITING LIST DATA:</source>
        <translation>LISTENDATEN BEARBEITEN:</translation>
    </message>
    <message>
        <source>Modifing Field Data:</source>
        <translation>Felddaten ändern:</translation>
    </message>
    <message>
        <source>Select the person&apos;s name and type into the nine fields,
then save the list with Save from the File menu.</source>
        <translation>Wählen Sie den Namen der Person, schreiben Sie in die neun
Felder und speichern Sie die Liste mit Speichern im Menü
Datei.</translation>
    </message>
    <message>
        <source>Adding a Name:</source>
        <translation>Einen Namen hinzufügen:</translation>
    </message>
    <message>
        <source>Type the name into the name box, then press the Add
button by the name, press F2, or choose Add Name from the
Edit menu.</source>
        <translation>Geben Sie den Namen in das Namensfeld ein und drücken Sie
die Schaltfläche Hinzufügen beim Namen, drücken Sie F2
oder wählen Sie Name hinzufügen im Menü Bearbeiten.</translation>
    </message>
    <message>
        <source>Adding duplicate names may cause list problems.</source>
        <translation>Doppelte Namen können die Liste stören.</translation>
    </message>
    <message>
        <source>Deleting a Name:</source>
        <translation>Einen Namen löschen:</translation>
    </message>
    <message>
        <source>Select the name from the list of the name box or type
it, then press the Delete button by the name, press F3,
or choose Delete Name from the Edit menu.</source>
        <translation>Wählen Sie den Namen in der Liste des Namensfelds oder
geben Sie ihn ein, dann drücken Sie die Schaltfläche
Löschen beim Namen, drücken Sie F3 oder wählen Sie Name
löschen im Menü Bearbeiten.</translation>
    </message>
    <message>
        <source>Renaming a Name:</source>
        <translation>Einen Namen umbenennen:</translation>
    </message>
    <message>
        <source>With a name selected, press the Rename button, press F4
or choose Rename Name from the Edit menu. Type the new
name in the window that opens and press its Change
button.</source>
        <translation>Ist ein Name gewählt, drücken Sie die Schaltfläche
Umbenennen, drücken Sie F4 oder wählen Sie Name
umbenennen im Menü Bearbeiten. Geben Sie im Fenster, das
sich öffnet, den neuen Namen ein und drücken Sie Ändern.</translation>
    </message>
    <message>
        <source>Changing Alias&apos;:</source>
        <translation>Aliase ändern:</translation>
    </message>
    <message>
        <source>With a name selected, use the Add, Delete and Rename
buttons under the alias box.</source>
        <translation>Ist ein Name gewählt, benutzen Sie die Schaltflächen
Hinzufügen, Löschen und Umbenennen unter dem Aliasfeld.</translation>
    </message>
    <message>
        <source>Undoing a Change:</source>
        <translation>Eine Änderung rückgängig machen:</translation>
    </message>
    <message>
        <source>Undo in the Edit menu (Ctrl+Z) takes back the last change
a command made to the list file; Redo (Ctrl+Y) makes it
again. In a text box Ctrl+Z first undoes what you typed.</source>
        <translation>Rückgängig im Menü Bearbeiten (Strg+Z) nimmt die letzte
Änderung eines Befehls an der Listendatei zurück;
Wiederherstellen (Strg+Y) führt sie erneut aus. In
einem Textfeld macht Strg+Z zuerst Ihre Eingabe
rückgängig.</translation>
    </message>
    <message>
        <source>List Formatting</source>
        <translation>Listenformat</translation>
    </message>
    <message>
        <source>LIST FORMATTING:</source>
        <translation>LISTENFORMAT:</translation>
    </message>
    <message>
        <source>Changing Colors:</source>
        <translation>Farben ändern:</translation>
    </message>
    <message>
        <source>Choose Colors from the Format menu and enter the colors
into the text boxes; the color guide on the right shows
the number of each color. The default button selects
all the default colors, and OK saves the changes.</source>
        <translation>Wählen Sie Farben im Menü Format und geben Sie die Farben
in die Textfelder ein; die Farbtafel rechts zeigt die
Nummer jeder Farbe. Die Schaltfläche Standard wählt alle
Standardfarben, OK übernimmt die Änderungen.</translation>
    </message>
    <message>
        <source>You must save the file yourself to keep your color changes.</source>
        <translation>Speichern Sie die Datei, um die Farben zu behalten.</translation>
    </message>
    <message>
        <source>Changing Field Names:</source>
        <translation>Feldnamen ändern:</translation>
    </message>
    <message>
        <source>Choose Fields from the Format menu and type a name for
each of the nine fields. The default button restores the
default names, and OK saves them.</source>
        <translation>Wählen Sie Felder im Menü Format und geben Sie für jedes
der neun Felder einen Namen ein. Die Schaltfläche
Standard stellt die Standardnamen wieder her, OK
speichert sie.</translation>
    </message>
    <message>
        <source>Any field changes made automatically save.</source>
        <translation>Änderungen an den Feldnamen werden sofort gespeichert.</translation>
    </message>
    <message>
        <source>Changing the Layout:</source>
        <translation>Das Layout ändern:</translation>
    </message>
    <message>
        <source>Choose Layout from the Format menu and type the sizes of
the main window&apos;s labels and text boxes. The default
button restores the default sizes, and OK saves them.</source>
        <translation>Wählen Sie Layout im Menü Format und geben Sie die Breiten
der Feldnamen und Textfelder des Hauptfensters ein.
Die Schaltfläche Standard stellt die Standardbreiten
wieder her, OK speichert sie.</translation>
    </message>
    <message>
        <source>Any layout changes made automatically save.</source>
        <translation>Änderungen am Layout werden sofort gespeichert.</translation>
    </message>
    <message>
        <source>Using the Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>USING THE TOOLS:</source>
        <translation>DIE EXTRAS:</translation>
    </message>
    <message>
        <source>List Information:</source>
        <translation>Listeninfo:</translation>
    </message>
    <message>
        <source>Choose List Info from the Tools menu. A small window
shows the number of names and aliases of the current
list.</source>
        <translation>Wählen Sie Listeninfo im Menü Extras. Ein kleines Fenster
zeigt die Zahl der Namen und Aliase der aktuellen Liste.</translation>
    </message>
    <message>
        <source>The Search Feature:</source>
        <translation>Die Suche:</translation>
    </message>
    <message>
        <source>Choose Search from the Tools menu, type a word or phrase
into the field of the search window and press Search.
All values of the list file are compared and the matches
are shown. The search is case sensitive.</source>
        <translation>Wählen Sie Suchen im Menü Extras, geben Sie ein Wort oder
einen Ausdruck in das Feld des Suchfensters ein und
drücken Sie Suchen. Alle Werte der Listendatei werden
verglichen und die Treffer angezeigt. Die Suche beachtet
Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Begriffe</translation>
    </message>
    <message>
        <source>TERMS:</source>
        <translation>BEGRIFFE:</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>The screen name a person uses in a chat room or an
instant messenger.</source>
        <translation>Der Anzeigename, den eine Person in einem Chatraum oder
einem Messenger benutzt.</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Feld:</translation>
    </message>
    <message>
        <source>A certain type of data; Name on the main window is an
example.</source>
        <translation>Eine bestimmte Art von Daten; Name im Hauptfenster ist
ein Beispiel.</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Fenster:</translation>
    </message>
    <message>
        <source>The rectangular window on the screen that shows
information and lets the user work with the program.</source>
        <translation>Das rechteckige Fenster auf dem Bildschirm, das Daten
zeigt und in dem man mit dem Programm arbeitet.</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Feldname:</translation>
    </message>
    <message>
        <source>A name for a field or another object.</source>
        <translation>Ein Name für ein Feld oder ein anderes Element.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>The Name field, where the names of everyone the user
keeps are stored.</source>
        <translation>Das Feld Name, in dem die Namen aller Personen stehen,
die man in der Liste führt.</translation>
    </message>
    <message>
        <source>Textbox:</source>
        <translation>Textfeld:</translation>
    </message>
    <message>
        <source>A white box on a window in which the user types
information.</source>
        <translation>Ein weißes Feld in einem Fenster, in das man Daten
eingibt.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Choose Print from the File menu to open the printing
window. Check the fields to print on the right, then
click Print. The listing goes on the printer&apos;s own paper;
a line too wide for it goes on below, set in a little, so
that nothing is cut off. Each page ends with the list name
and its number.</source>
        <translation>Wählen Sie Drucken im Menü Datei, um das Druckfenster zu
öffnen. Kreuzen Sie rechts die Felder an, die gedruckt
werden sollen, und klicken Sie auf Drucken. Die Liste kommt
auf das Papier des Druckers; eine Zeile, die zu breit dafür
ist, geht eingerückt darunter weiter, damit nichts
abgeschnitten wird. Jede Seite endet mit dem Listennamen
und ihrer Nummer.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>List Name = </source>
        <translation>Listenname = </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Notes...</source>
        <translation>Versionshinweise...</translation>
    </message>
    <message>
        <source>Version %1 -- Info</source>
        <translation>Version %1 -- Hinweise</translation>
    </message>
    <message>
        <source>- Making the field names too long may cause printing errors.</source>
        <translation>- Zu lange Feldnamen können beim Drucken stören.</translation>
    </message>
    <message>
        <source>- The tab stops on all forms have been fixed.</source>
        <translation>- Die Tabulatorreihenfolge aller Fenster ist korrigiert.</translation>
    </message>
    <message>
        <source>- When opening the Colors, Fields, or Layout forms, the </source>
        <translation>- Die Fenster Farben, Felder und Layout zeigen in ihren</translation>
    </message>
    <message>
        <source>  textboxes now show the current data instead of the default.</source>
        <translation>  Textfeldern jetzt die aktuellen Werte statt der Vorgaben.</translation>
    </message>
    <message>
        <source>- The help form has been updated to fit the changes.</source>
        <translation>- Die Hilfe ist an die Änderungen angepasst.</translation>
    </message>
    <message>
        <source>- A new section called Terms was added to the help form.</source>
        <translation>- Die Hilfe hat einen neuen Abschnitt Begriffe.</translation>
    </message>
    <message>
        <source>- When searching, the cursor is now always in the textbox.</source>
        <translation>- Beim Suchen steht der Cursor jetzt immer im Textfeld.</translation>
    </message>
    <message>
        <source>- The enabling and disabling of options has been fixed.</source>
        <translation>- Das Aktivieren und Sperren von Befehlen ist korrigiert.</translation>
    </message>
    <message>
        <source>- There are now limits to the sizes of labels and textboxes.</source>
        <translation>- Für Feldnamen und Textfelder gelten jetzt Größengrenzen.</translation>
    </message>
    <message>
        <source>- The print form now updates after any new changes.</source>
        <translation>- Das Druckfenster zeigt jetzt jede neue Änderung.</translation>
    </message>
    <message>
        <source>- There is now a Save As option and a crude Save As Text</source>
        <translation>- Es gibt jetzt Speichern unter und ein einfaches Als Text</translation>
    </message>
    <message>
        <source>  option so files can be saved anywhere or as a text file.</source>
        <translation>  speichern, um Dateien überall oder als Text zu speichern.</translation>
    </message>
    <message>
        <source>- Several other small bugs have been fixed.</source>
        <translation>- Mehrere andere kleine Fehler sind behoben.</translation>
    </message>
    <message>
        <source>- All list files now always save as .lst files.</source>
        <translation>- Listendateien werden jetzt immer als .lst gespeichert.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Name=</source>
        <translation>Name=</translation>
    </message>
    <message>
        <source>Alias=</source>
        <translation>Alias=</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>the working directory file %1 cannot be read</source>
        <translation>die Arbeitsordnerdatei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the directory name holds a character %1 cannot carry</source>
        <translation>der Ordnername enthält ein Zeichen, das %1 nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>the folder %1 has a double quote in its name, which %2 cannot hold</source>
        <translation>der Ordner %1 hat ein doppeltes Anführungszeichen im Namen, das %2 nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>The list has another name in another folder, which a save cut off here could leave damaged; Save As saves it under a name of its own</source>
        <translation>Die Liste hat in einem anderen Ordner einen weiteren Namen, den ein hier abgebrochenes Speichern beschädigen könnte; Speichern unter speichert sie unter einem eigenen Namen</translation>
    </message>
    <message>
        <source>another program holds it locked; try again when it is done</source>
        <translation>ein anderes Programm hält sie gesperrt; versuchen Sie es erneut, wenn es fertig ist</translation>
    </message>
    <message>
        <source>it is a link another user made in a folder others can write, which is not followed</source>
        <translation>es ist eine Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, in den andere schreiben dürfen; ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <source>another user made this file in a shared folder, so it is not written; Save As saves the list under another name</source>
        <translation>ein anderer Benutzer hat diese Datei in einem gemeinsamen Ordner angelegt, daher wird sie nicht geschrieben; Speichern unter speichert die Liste unter einem anderen Namen</translation>
    </message>
    <message>
        <source>%1 belongs to another user, so it is not used; the next Save makes one of your own</source>
        <translation>%1 gehört einem anderen Benutzer und wird daher nicht verwendet; das nächste Speichern legt eine eigene an</translation>
    </message>
    <message>
        <source>another program kept changing it while it was read</source>
        <translation>ein anderes Programm hat sie während des Lesens ständig geändert</translation>
    </message>
    <message>
        <source>Add Name</source>
        <translation>Name hinzufügen</translation>
    </message>
    <message>
        <source>Delete Name</source>
        <translation>Name löschen</translation>
    </message>
    <message>
        <source>Rename Name</source>
        <translation>Name umbenennen</translation>
    </message>
    <message>
        <source>Add Alias</source>
        <translation>Alias hinzufügen</translation>
    </message>
    <message>
        <source>Delete Alias</source>
        <translation>Alias löschen</translation>
    </message>
    <message>
        <source>Rename Alias</source>
        <translation>Alias umbenennen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not saved yet: File, Save creates it</source>
        <translation>%1 ist noch nicht gespeichert: Datei, Speichern legt sie an</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not open: no list is named in the List box</source>
        <translation>Öffnen nicht möglich: im Feld Liste steht keine Liste</translation>
    </message>
    <message>
        <source>Could not save: no list is open</source>
        <translation>Speichern nicht möglich: keine Liste ist geöffnet</translation>
    </message>
    <message>
        <source>Could not open %1: line %2 is not a layout record</source>
        <translation>%1 konnte nicht geöffnet werden: Zeile %2 ist kein Layouteintrag</translation>
    </message>
    <message>
        <source>Could not open %1: line %2 is not a color record</source>
        <translation>%1 konnte nicht geöffnet werden: Zeile %2 ist kein Farbeintrag</translation>
    </message>
    <message>
        <source>Could not save %1: line %2 is not a layout record; Save As keeps the list under another name</source>
        <translation>%1 konnte nicht gespeichert werden: Zeile %2 ist kein Layouteintrag; Speichern unter legt die Liste unter einem anderen Namen ab</translation>
    </message>
    <message>
        <source>Could not save %1: line %2 is not a color record; Save As keeps the list under another name</source>
        <translation>%1 konnte nicht gespeichert werden: Zeile %2 ist kein Farbeintrag; Speichern unter legt die Liste unter einem anderen Namen ab</translation>
    </message>
    <message>
        <source>Saved %1 with what could be read of %2: %3 names</source>
        <translation>%1 gespeichert mit dem, was von %2 gelesen werden konnte: %3 Namen</translation>
    </message>
    <message>
        <source>Saved %1 with what could be read of %2: one name</source>
        <translation>%1 gespeichert mit dem, was von %2 gelesen werden konnte: ein Name</translation>
    </message>
    <message>
        <source>The list is full: it holds %1 names</source>
        <translation>Die Liste ist voll: sie enthält %1 Namen</translation>
    </message>
    <message>
        <source>%1 has %2 aliases: no more can be added</source>
        <translation>%1 hat %2 Aliase: es können keine weiteren hinzukommen</translation>
    </message>
    <message>
        <source>Fields not saved: no name of the list is chosen</source>
        <translation>Felder nicht gespeichert: kein Name der Liste ist gewählt</translation>
    </message>
    <message>
        <source>Save or clear the typed fields first</source>
        <translation>Speichern oder leeren Sie zuerst die eingegebenen Felder</translation>
    </message>
    <message>
        <source>Could not print: no printer is set up</source>
        <translation>Drucken nicht möglich: kein Drucker eingerichtet</translation>
    </message>
    <message>
        <source>Could not print: no default printer is set</source>
        <translation>Drucken nicht möglich: kein Standarddrucker festgelegt</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Drucken nicht möglich: %1</translation>
    </message>
    <message>
        <source>the printer failed</source>
        <translation>der Drucker hat versagt</translation>
    </message>
    <message>
        <source>Could not redo %1: could not read %2: %3</source>
        <translation>„%1“ konnte nicht wiederhergestellt werden: %2 konnte nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>Could not undo %1: could not read %2: %3</source>
        <translation>„%1“ konnte nicht rückgängig gemacht werden: %2 konnte nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>%1 was changed outside Quorlyn: not redone</source>
        <translation>%1 wurde außerhalb von Quorlyn geändert: nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 was changed outside Quorlyn: not undone</source>
        <translation>%1 wurde außerhalb von Quorlyn geändert: nicht rückgängig gemacht</translation>
    </message>
    <message>
        <source>Could not redo %1: could not save %2: %3</source>
        <translation>„%1“ konnte nicht wiederhergestellt werden: %2 konnte nicht gespeichert werden: %3</translation>
    </message>
    <message>
        <source>Could not undo %1: could not save %2: %3</source>
        <translation>„%1“ konnte nicht rückgängig gemacht werden: %2 konnte nicht gespeichert werden: %3</translation>
    </message>
    <message>
        <source>Not pasted: a list cannot keep “%1” (U+%2)</source>
        <translation>Nicht eingefügt: eine Liste kann „%1“ (U+%2) nicht aufnehmen</translation>
    </message>
    <message>
        <source>Not typed: a list cannot keep “%1” (U+%2)</source>
        <translation>Nicht eingegeben: eine Liste kann „%1“ (U+%2) nicht aufnehmen</translation>
    </message>
    <message>
        <source>Could not open %1: it is no list file (*.lst)</source>
        <translation>%1 konnte nicht geöffnet werden: keine Listendatei (*.lst)</translation>
    </message>
    <message>
        <source>Name added</source>
        <translation>Name hinzugefügt</translation>
    </message>
    <message>
        <source>Name deleted</source>
        <translation>Name gelöscht</translation>
    </message>
    <message>
        <source>Name renamed</source>
        <translation>Name umbenannt</translation>
    </message>
    <message>
        <source>Alias added</source>
        <translation>Alias hinzugefügt</translation>
    </message>
    <message>
        <source>Alias deleted</source>
        <translation>Alias gelöscht</translation>
    </message>
    <message>
        <source>Alias renamed</source>
        <translation>Alias umbenannt</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Field names saved</source>
        <translation>Feldnamen gespeichert</translation>
    </message>
    <message>
        <source>Layout saved</source>
        <translation>Layout gespeichert</translation>
    </message>
    <message>
        <source>%1 %2: &apos;%3&apos; is not a number</source>
        <translation>%1 %2: „%3“ ist keine Zahl</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>Duplicates merged</source>
        <translation>Duplikate zusammengeführt</translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <translation>Duplikate zusammenführen</translation>
    </message>
    <message>
        <source>%1: %2 slots merged into one</source>
        <translation>%1: %2 Plätze zu einem zusammengeführt</translation>
    </message>
    <message>
        <source>Not merged: the list changed since the duplicates were read; read them again</source>
        <translation>Nicht zusammengeführt: die Liste hat sich geändert, seit die Duplikate gelesen wurden; lesen Sie sie neu</translation>
    </message>
    <message>
        <source>%1 is now in the list twice</source>
        <translation>%1 ist jetzt zweimal in der Liste</translation>
    </message>
    <message>
        <source>%1 is now in the list %2 times</source>
        <translation>%1 ist jetzt %2-mal in der Liste</translation>
    </message>
    <message>
        <source>Typed fields were not saved</source>
        <translation>Die eingegebenen Felder wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>Typed fields of %1 were not saved</source>
        <translation>Die eingegebenen Felder von %1 wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>the printer could not start the document</source>
        <translation>der Drucker konnte das Dokument nicht beginnen</translation>
    </message>
    <message>
        <source>the printer could not start a new page</source>
        <translation>der Drucker konnte keine neue Seite beginnen</translation>
    </message>
    <message>
        <source>the printer could not finish the document</source>
        <translation>der Drucker konnte das Dokument nicht abschließen</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>der Drucker hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>the printer %1 is not set up any more</source>
        <translation>der Drucker %1 ist nicht mehr eingerichtet</translation>
    </message>
    <message>
        <source>the printer %1 is stopped</source>
        <translation>der Drucker %1 ist angehalten</translation>
    </message>
    <message>
        <source>the print spooler did not take the job</source>
        <translation>die Druckwarteschlange hat den Auftrag nicht angenommen</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::FileDialog</name>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Aktueller Ordner: %1</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmAbout</name>
    <message>
        <source>Quorlyn logo</source>
        <translation>Quorlyn-Logo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmColors</name>
    <message>
        <source>Label Back Color</source>
        <translation>Feldname Hintergr.</translation>
    </message>
    <message>
        <source>Label Text Color</source>
        <translation>Feldname Textfarbe</translation>
    </message>
    <message>
        <source>Textbox Back Color</source>
        <translation>Textfeld Hintergr.</translation>
    </message>
    <message>
        <source>Textbox Text Color</source>
        <translation>Textfeld Textfarbe</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Fensterhintergrund</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>button face</source>
        <translation>Schaltflächenfarbe</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>pale gray</source>
        <translation>Blassgrau</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>dark maroon</source>
        <translation>Dunkles Kastanienbraun</translation>
    </message>
    <message>
        <source>pale orange</source>
        <translation>Blassorange</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>grayish brown</source>
        <translation>Graubraun</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>Blassgelb</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>dark olive</source>
        <translation>Dunkeloliv</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>medium green</source>
        <translation>Mittelgrün</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>Sehr dunkles Grün</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>Blasscyan</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>Dunkles Blaugrün</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>Blassblau</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>Mittelblau</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>dark navy</source>
        <translation>Dunkles Marineblau</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>Blassmagenta</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>Hellmagenta</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Label background color</source>
        <translation>Hintergrundfarbe der Feldnamen</translation>
    </message>
    <message>
        <source>Label text color</source>
        <translation>Schriftfarbe der Feldnamen</translation>
    </message>
    <message>
        <source>Text box background color</source>
        <translation>Hintergrundfarbe der Textfelder</translation>
    </message>
    <message>
        <source>Text box text color</source>
        <translation>Schriftfarbe der Textfelder</translation>
    </message>
    <message>
        <source>Window background color</source>
        <translation>Hintergrundfarbe des Fensters</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmExport</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>vCard 4.0, for address books (*.vcf)</source>
        <translation>vCard 4.0, für Adressbücher (*.vcf)</translation>
    </message>
    <message>
        <source>CSV, UTF-8, for spreadsheets (*.csv)</source>
        <translation>CSV, UTF-8, für Tabellenkalkulationen (*.csv)</translation>
    </message>
    <message>
        <source>%1 is there already.</source>
        <translation>%1 gibt es schon.</translation>
    </message>
    <message>
        <source>Replace it with the export?</source>
        <translation>Durch den Export ersetzen?</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmFields</name>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>New Values</source>
        <translation>Neue Namen</translation>
    </message>
    <message>
        <source>Field #%1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmHelp</name>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmLayout</name>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Default Sizes</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Namenbreite</translation>
    </message>
    <message>
        <source>Textbox Size</source>
        <translation>Feldbreite</translation>
    </message>
    <message>
        <source>Field #%1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>layout units</source>
        <translation>Layout-Einheiten</translation>
    </message>
    <message>
        <source>Field %1, label width</source>
        <translation>Feld %1, Breite des Feldnamens</translation>
    </message>
    <message>
        <source>Field %1, text box width</source>
        <translation>Feld %1, Breite des Textfelds</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmListInfo</name>
    <message>
        <source>List Name</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source># of Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source># of Alias&apos;</source>
        <translation>Aliase</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>List Info</source>
        <translation>Listeninfo</translation>
    </message>
    <message>
        <source>List name: %1</source>
        <translation>Name der Liste: %1</translation>
    </message>
    <message>
        <source>Number of names: %1</source>
        <translation>Anzahl der Namen: %1</translation>
    </message>
    <message>
        <source>Number of aliases: %1</source>
        <translation>Anzahl der Aliasse: %1</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmMain</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation>Aliase</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save as T&amp;ext</source>
        <translation>Als &amp;Text speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Add Name</source>
        <translation>Name &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Name</source>
        <translation>Name &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Rename Name</source>
        <translation>Name &amp;umbenennen</translation>
    </message>
    <message>
        <source>A&amp;dd Alias</source>
        <translation>&amp;Alias hinzufügen</translation>
    </message>
    <message>
        <source>De&amp;lete Alias</source>
        <translation>Alias l&amp;öschen</translation>
    </message>
    <message>
        <source>Re&amp;name Alias</source>
        <translation>Alias u&amp;mbenennen</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>&amp;Fields</source>
        <translation>F&amp;elder</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;List Info</source>
        <translation>&amp;Listeninfo</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Versionshinweise</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quorlyn</translation>
    </message>
    <message>
        <source>Quorlyn %1</source>
        <translation>Quorlyn %1</translation>
    </message>
    <message>
        <source>Fields not saved</source>
        <translation>Felder nicht gespeichert</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>The fields are not saved.</source>
        <translation>Die Felder sind nicht gespeichert.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>R&amp;edo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Add the name in the Name box to the list</source>
        <translation>Den Namen im Feld Name der Liste hinzufügen</translation>
    </message>
    <message>
        <source>Delete the name in the Name box from the list</source>
        <translation>Den Namen im Feld Name aus der Liste löschen</translation>
    </message>
    <message>
        <source>Rename the name in the Name box</source>
        <translation>Den Namen im Feld Name umbenennen</translation>
    </message>
    <message>
        <source>Add the alias in the Alias&apos; box to the chosen name</source>
        <translation>Den Alias im Feld Aliase dem gewählten Namen hinzufügen</translation>
    </message>
    <message>
        <source>Delete the alias in the Alias&apos; box from the chosen name</source>
        <translation>Den Alias im Feld Aliase beim gewählten Namen löschen</translation>
    </message>
    <message>
        <source>Rename the alias in the Alias&apos; box</source>
        <translation>Den Alias im Feld Aliase umbenennen</translation>
    </message>
    <message>
        <source>Expor&amp;t...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmNotes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmOpen</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmPrint</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>      List Name</source>
        <translation>      Listenname</translation>
    </message>
    <message>
        <source>      Name</source>
        <translation>      Name</translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation>Aliase</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmRename</name>
    <message>
        <source>Choose a new name...</source>
        <translation>Einen neuen Namen wählen...</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename Name</source>
        <translation>Name umbenennen</translation>
    </message>
    <message>
        <source>Rename Alias</source>
        <translation>Alias umbenennen</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmSaveAs</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmSearch</name>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Enter a word...</source>
        <translation>Ein Wort eingeben...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
</context>
</TS>
