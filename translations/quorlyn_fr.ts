<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>About...</source>
        <translation>À propos de Quorlyn...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the
GNU General Public License,
version 3 or later</source>
        <translation>Logiciel libre sous la
GNU General Public License,
version 3 ou ultérieure</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]... [LIST]
</source>
        <translation>Utilisation : %1 [OPTION]... [LISTE]
</translation>
    </message>
    <message>
        <source>Keep lists of people who go by several names.
</source>
        <translation>Tenir des listes de personnes qui portent plusieurs noms.
</translation>
    </message>
    <message>
        <source>With LIST, start with that list file open, just as File, Open would open it;
a relative LIST is taken from the current directory.  A list that cannot be
read is named on the status line, and the program starts without it.
</source>
        <translation>Avec LISTE, démarrer avec ce fichier de liste ouvert, comme Fichier, Ouvrir
l&apos;ouvrirait ; une LISTE relative part du dossier en cours. Une liste qui ne
peut pas être lue est nommée dans la barre d&apos;état, et le programme démarre
sans elle.
</translation>
    </message>
    <message>
        <source>Report bugs to: %1
</source>
        <translation>Signaler les anomalies à : %1
</translation>
    </message>
    <message>
        <source>Quorlyn home page: &lt;%1&gt;
</source>
        <translation>Page d&apos;accueil de Quorlyn : &lt;%1&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licence GPLv3+ : GNU GPL version 3 ou ultérieure
&lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre : vous pouvez le modifier et le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.
</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>option invalide -- « %1 »</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue « %1 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>l&apos;option « %1 » n&apos;accepte pas d&apos;argument</translation>
    </message>
    <message>
        <source>more than one list given</source>
        <translation>plus d&apos;une liste donnée</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are passed on to it:</source>
        <translation>Les options propres à Qt lui sont transmises :</translation>
    </message>
    <message>
        <source>      --desktop  keep dir.dat in the program&apos;s state folder, as the desktop
                 entry starts it
      --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>      --desktop  garder dir.dat dans le dossier d&apos;état du programme, comme le
                 lance l&apos;entrée du bureau
      --help     afficher cette aide et quitter
      --version  afficher la version et quitter
</translation>
    </message>
    <message>
        <source>The folder of the list opened or saved last is kept in the file dir.dat: in
the current directory, or with --desktop in $XDG_STATE_HOME/quorlyn
(~/.local/state/quorlyn when XDG_STATE_HOME is not set).
</source>
        <translation>Le dossier de la dernière liste ouverte ou enregistrée est gardé dans le
fichier dir.dat : dans le dossier en cours, ou avec --desktop dans
$XDG_STATE_HOME/quorlyn (~/.local/state/quorlyn si XDG_STATE_HOME n&apos;est
pas défini).
</translation>
    </message>
    <message>
        <source>usage: %1 [--help] [--version] [--desktop] [LIST]</source>
        <translation>utilisation : %1 [--help] [--version] [--desktop] [LISTE]</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;option « %1 » demande un argument</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no file of this computer</source>
        <translation>« &#x202f;%1&#x202f; » n&apos;est pas un fichier de cet ordinateur</translation>
    </message>
    <message>
        <source>%1: could not open the display to show the windows on
</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir l&apos;affichage où montrer les fenêtres
</translation>
    </message>
    <message>
        <source>%1: no display to show the windows on (DISPLAY is not set)
</source>
        <translation>%1&#xa0;: aucun affichage où montrer les fenêtres (DISPLAY n&apos;est pas défini)
</translation>
    </message>
    <message>
        <source>Without windows, for scripts:
  %1 --export=vcard|csv LIST [OUTPUT]
                 write LIST as vCard 4.0 cards or as a CSV table (UTF-8) to
                 OUTPUT, replacing it safely, or to standard output when
                 OUTPUT is absent or -
</source>
        <translation>Sans fenêtre, pour les scripts :
  %1 --export=vcard|csv LISTE [SORTIE]
                 écrire LISTE en fiches vCard 4.0 ou en tableau CSV (UTF-8)
                 dans SORTIE, remplacée sans risque, ou sur la sortie
                 standard si SORTIE est absente ou vaut -
</translation>
    </message>
    <message>
        <source>Exit status is 0, 1 if a file could not be read or written, or 2 if the
command line could not be understood.
</source>
        <translation>Le code de sortie est 0, 1 si un fichier n’a pu être lu ou écrit, ou 2 si
la ligne de commande n’a pas été comprise.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no format to export to (vcard or csv)</source>
        <translation>« %1 » n’est pas un format d’export (vcard ou csv)</translation>
    </message>
    <message>
        <source>  %1 --duplicates LIST...
                 print the names that are the same or alike (differing only
                 in case, spacing, accents or punctuation) and the aliases
                 held twice or under several names, in all the LISTs, a
                 group a paragraph
</source>
        <translation>  %1 --duplicates LISTE...
                 afficher les noms identiques ou semblables (qui ne diffèrent
                 que par la casse, les espaces, les accents ou la
                 ponctuation) et les alias présents deux fois ou sous
                 plusieurs noms, dans toutes les LISTES, un groupe par
                 paragraphe
</translation>
    </message>
    <message>
        <source>--duplicates and --export go one at a time</source>
        <translation>--duplicates et --export s’utilisent l’un sans l’autre</translation>
    </message>
    <message>
        <source>no list to search for duplicates given</source>
        <translation>aucune liste où chercher les doublons</translation>
    </message>
    <message>
        <source>no list to export given</source>
        <translation>aucune liste à exporter</translation>
    </message>
    <message>
        <source>more than a list and an output given</source>
        <translation>plus qu’une liste et une sortie</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>un autre programme garde le fichier verrouillé</translation>
    </message>
    <message>
        <source>a link another user made in a shared folder, not followed</source>
        <translation>un lien créé par un autre utilisateur dans un dossier partagé, non suivi</translation>
    </message>
    <message>
        <source>another user&apos;s file in a shared folder, not written</source>
        <translation>le fichier d’un autre utilisateur dans un dossier partagé, non écrit</translation>
    </message>
    <message>
        <source>the file changes under every read of it</source>
        <translation>le fichier change à chaque lecture</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>no such list file</source>
        <translation>pas de fichier de liste de ce nom</translation>
    </message>
    <message>
        <source>the file ends before the list does (cut short, or no list)</source>
        <translation>le fichier se termine avant la liste (tronqué, ou pas une liste)</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation>n’a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>could not be written: %1</source>
        <translation>n’a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>is the list itself; the export is not written over it</source>
        <translation>est la liste elle-même ; l’export n’est pas écrit par-dessus</translation>
    </message>
    <message>
        <source>  %1 --import=FILE LIST
                 merge the vCard or CSV FILE into LIST and print what was
                 added, merged and left out
</source>
        <translation>  %1 --import=FICHIER LISTE
                 fusionner le FICHIER vCard ou CSV dans LISTE et afficher ce
                 qui a été ajouté, fusionné et laissé de côté
</translation>
    </message>
    <message>
        <source>--import, --export and --duplicates go one at a time</source>
        <translation>--import, --export et --duplicates s’emploient un seul à la fois</translation>
    </message>
    <message>
        <source>--import takes one list to merge into</source>
        <translation>--import demande une seule liste où fusionner</translation>
    </message>
    <message>
        <source>line %1: neither a vCard nor a CSV table with a name column</source>
        <translation>ligne %1 : ni une fiche vCard ni un tableau CSV avec une colonne de nom</translation>
    </message>
    <message>
        <source>line %1: a card that does not end</source>
        <translation>ligne %1 : une fiche qui ne se termine pas</translation>
    </message>
    <message>
        <source>line %1: a charset that cannot be read</source>
        <translation>ligne %1 : un jeu de caractères illisible</translation>
    </message>
    <message>
        <source>line %1: a quoted cell that does not end</source>
        <translation>ligne %1 : une cellule entre guillemets qui ne se termine pas</translation>
    </message>
    <message>
        <source>added: %1</source>
        <translation>ajouté : %1</translation>
    </message>
    <message>
        <source>merged: %1</source>
        <translation>fusionné : %1</translation>
    </message>
    <message>
        <source>left out, no free slot: %1</source>
        <translation>laissé de côté, aucun emplacement libre : %1</translation>
    </message>
    <message>
        <source>left out, a character the list cannot keep: %1</source>
        <translation>laissé de côté, un caractère que la liste ne peut pas garder : %1</translation>
    </message>
    <message>
        <source>left out, no room for more aliases: %1</source>
        <translation>laissés de côté, plus de place pour d’autres alias : %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>List File Usage</source>
        <translation>Fichiers de liste</translation>
    </message>
    <message>
        <source>LIST FILE USAGE:</source>
        <translation>FICHIERS DE LISTE :</translation>
    </message>
    <message>
        <source>Creating a New File:</source>
        <translation>Créer un nouveau fichier :</translation>
    </message>
    <message>
        <source>Choose New from the File menu. It clears the window and
gives the new list the default name List.lst.</source>
        <translation>Choisissez Nouveau dans le menu Fichier. La fenêtre est
vidée et la nouvelle liste reçoit le nom List.lst.</translation>
    </message>
    <message>
        <source>The file won&apos;t technically exist until you save it.</source>
        <translation>Le fichier n&apos;existe qu&apos;une fois enregistré.</translation>
    </message>
    <message>
        <source>Opening a File:</source>
        <translation>Ouvrir un fichier :</translation>
    </message>
    <message>
        <source>Choose Open from the File menu. Pick the drive and the
directory, click the file so that its name goes into the
text box, then press Open. Lists made by versions 1.0,
1.1 and 1.2 cannot be loaded.</source>
        <translation>Choisissez Ouvrir dans le menu Fichier. Choisissez le
lecteur et le dossier, cliquez sur le fichier pour que
son nom aille dans la zone de texte, puis appuyez sur
Ouvrir. Les listes des versions 1.0, 1.1 et 1.2 ne
peuvent pas être chargées.</translation>
    </message>
    <message>
        <source>Clearing the list form:</source>
        <translation>Vider la fenêtre de liste :</translation>
    </message>
    <message>
        <source>Choose Close from the File menu. It closes the current
list and leaves a blank window.</source>
        <translation>Choisissez Fermer dans le menu Fichier. La liste en cours
est fermée et la fenêtre reste vide.</translation>
    </message>
    <message>
        <source>Saving a File:</source>
        <translation>Enregistrer un fichier :</translation>
    </message>
    <message>
        <source>Choose Save from the File menu. The list is saved in the
current directory, always with the extension &quot;.lst&quot;.
Save As saves it in another place or under another name.</source>
        <translation>Choisissez Enregistrer dans le menu Fichier. La liste est
enregistrée dans le dossier en cours, toujours avec
l&apos;extension &quot;.lst&quot;. Enregistrer sous l&apos;enregistre
ailleurs ou sous un autre nom.</translation>
    </message>
    <message>
        <source>Be sure to save the file each time after you change
any data in the fields.</source>
        <translation>Enregistrez le fichier chaque fois que vous avez modifié
des données dans les champs.</translation>
    </message>
    <message>
        <source>Saving a File as Text:</source>
        <translation>Enregistrer un fichier en texte :</translation>
    </message>
    <message>
        <source>Choose Save as Text from the File menu. The current list
is saved as a text file.</source>
        <translation>Choisissez Enregistrer en texte dans le menu Fichier. La
liste en cours est enregistrée comme fichier texte.</translation>
    </message>
    <message>
        <source>Printing a File:</source>
        <translation>Imprimer un fichier :</translation>
    </message>
    <message>
        <source>Editing List Data</source>
        <translation>Données de liste</translation>
    </message>
    <message>
        <source>EDITING LIST DATA:</source>
        <translation>MODIFIER LES DONNÉES :</translation>
    </message>
    <message>
        <source>Modifing Field Data:</source>
        <translation>Modifier les champs :</translation>
    </message>
    <message>
        <source>Select the person&apos;s name and type into the nine fields,
then save the list with Save from the File menu.</source>
        <translation>Choisissez le nom de la personne, écrivez dans les neuf
champs, puis enregistrez la liste avec Enregistrer dans
le menu Fichier.</translation>
    </message>
    <message>
        <source>Adding a Name:</source>
        <translation>Ajouter un nom :</translation>
    </message>
    <message>
        <source>Type the name into the name box, then press the Add
button by the name, press F2, or choose Add Name from the
Edit menu.</source>
        <translation>Tapez le nom dans la zone du nom, puis appuyez sur le
bouton Ajouter près du nom, sur F2, ou choisissez Ajouter
un nom dans le menu Édition.</translation>
    </message>
    <message>
        <source>Adding duplicate names may cause list problems.</source>
        <translation>Des noms en double peuvent gêner la liste.</translation>
    </message>
    <message>
        <source>Deleting a Name:</source>
        <translation>Supprimer un nom :</translation>
    </message>
    <message>
        <source>Select the name from the list of the name box or type
it, then press the Delete button by the name, press F3,
or choose Delete Name from the Edit menu.</source>
        <translation>Choisissez le nom dans la liste de la zone du nom ou
tapez-le, puis appuyez sur le bouton Supprimer près du
nom, sur F3, ou choisissez Supprimer le nom dans le menu
Édition.</translation>
    </message>
    <message>
        <source>Renaming a Name:</source>
        <translation>Renommer un nom :</translation>
    </message>
    <message>
        <source>With a name selected, press the Rename button, press F4
or choose Rename Name from the Edit menu. Type the new
name in the window that opens and press its Change
button.</source>
        <translation>Un nom étant choisi, appuyez sur le bouton Renommer, sur
F4 ou choisissez Renommer le nom dans le menu Édition.
Tapez le nouveau nom dans la fenêtre qui s&apos;ouvre et
appuyez sur son bouton Modifier.</translation>
    </message>
    <message>
        <source>Changing Alias&apos;:</source>
        <translation>Modifier les alias :</translation>
    </message>
    <message>
        <source>With a name selected, use the Add, Delete and Rename
buttons under the alias box.</source>
        <translation>Un nom étant choisi, utilisez les boutons Ajouter,
Supprimer et Renommer sous la zone des alias.</translation>
    </message>
    <message>
        <source>Undoing a Change:</source>
        <translation>Annuler une modification :</translation>
    </message>
    <message>
        <source>Undo in the Edit menu (Ctrl+Z) takes back the last change
a command made to the list file; Redo (Ctrl+Y) makes it
again. In a text box Ctrl+Z first undoes what you typed.</source>
        <translation>Annuler dans le menu Édition (Ctrl+Z) reprend la dernière
modification qu&apos;une commande a faite au fichier de liste ;
Rétablir (Ctrl+Y) la refait. Dans une zone de texte,
Ctrl+Z annule d&apos;abord ce que vous avez tapé.</translation>
    </message>
    <message>
        <source>List Formatting</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>LIST FORMATTING:</source>
        <translation>MISE EN FORME :</translation>
    </message>
    <message>
        <source>Changing Colors:</source>
        <translation>Changer les couleurs :</translation>
    </message>
    <message>
        <source>Choose Colors from the Format menu and enter the colors
into the text boxes; the color guide on the right shows
the number of each color. The default button selects
all the default colors, and OK saves the changes.</source>
        <translation>Choisissez Couleurs dans le menu Format et tapez les
couleurs dans les zones de texte ; le nuancier à droite
donne le numéro de chaque couleur. Le bouton Par défaut
choisit toutes les couleurs par défaut, OK les applique.</translation>
    </message>
    <message>
        <source>You must save the file yourself to keep your color changes.</source>
        <translation>Enregistrez le fichier pour garder vos couleurs.</translation>
    </message>
    <message>
        <source>Changing Field Names:</source>
        <translation>Changer les noms des champs :</translation>
    </message>
    <message>
        <source>Choose Fields from the Format menu and type a name for
each of the nine fields. The default button restores the
default names, and OK saves them.</source>
        <translation>Choisissez Champs dans le menu Format et tapez un nom
pour chacun des neuf champs. Le bouton Par défaut remet
les noms par défaut, OK les enregistre.</translation>
    </message>
    <message>
        <source>Any field changes made automatically save.</source>
        <translation>Les noms de champs changés sont enregistrés aussitôt.</translation>
    </message>
    <message>
        <source>Changing the Layout:</source>
        <translation>Changer la disposition :</translation>
    </message>
    <message>
        <source>Choose Layout from the Format menu and type the sizes of
the main window&apos;s labels and text boxes. The default
button restores the default sizes, and OK saves them.</source>
        <translation>Choisissez Disposition dans le menu Format et tapez les
tailles des étiquettes et des zones de texte de la
fenêtre principale. Le bouton Par défaut remet les
tailles par défaut, OK les enregistre.</translation>
    </message>
    <message>
        <source>Any layout changes made automatically save.</source>
        <translation>Les changements de disposition sont enregistrés aussitôt.</translation>
    </message>
    <message>
        <source>Using the Tools</source>
        <translation>Les outils</translation>
    </message>
    <message>
        <source>USING THE TOOLS:</source>
        <translation>LES OUTILS :</translation>
    </message>
    <message>
        <source>List Information:</source>
        <translation>Infos sur la liste :</translation>
    </message>
    <message>
        <source>Choose List Info from the Tools menu. A small window
shows the number of names and aliases of the current
list.</source>
        <translation>Choisissez Infos sur la liste dans le menu Outils. Une
petite fenêtre montre le nombre de noms et d&apos;alias de la
liste en cours.</translation>
    </message>
    <message>
        <source>The Search Feature:</source>
        <translation>La recherche :</translation>
    </message>
    <message>
        <source>Choose Search from the Tools menu, type a word or phrase
into the field of the search window and press Search.
All values of the list file are compared and the matches
are shown. The search is case sensitive.</source>
        <translation>Choisissez Chercher dans le menu Outils, tapez un mot
ou une expression dans la zone de la fenêtre de recherche
et appuyez sur Chercher. Toutes les valeurs du fichier
sont comparées et les résultats affichés. La recherche
respecte les majuscules et les minuscules.</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Termes</translation>
    </message>
    <message>
        <source>TERMS:</source>
        <translation>TERMES :</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias :</translation>
    </message>
    <message>
        <source>The screen name a person uses in a chat room or an
instant messenger.</source>
        <translation>Le pseudonyme qu&apos;une personne utilise dans un salon de
discussion ou une messagerie instantanée.</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Champ :</translation>
    </message>
    <message>
        <source>A certain type of data; Name on the main window is an
example.</source>
        <translation>Un certain type de données ; Nom dans la fenêtre
principale en est un exemple.</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Fenêtre :</translation>
    </message>
    <message>
        <source>The rectangular window on the screen that shows
information and lets the user work with the program.</source>
        <translation>Le cadre rectangulaire à l&apos;écran qui montre les données
et dans lequel on travaille avec le programme.</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Étiquette :</translation>
    </message>
    <message>
        <source>A name for a field or another object.</source>
        <translation>Un nom pour un champ ou un autre élément.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>The Name field, where the names of everyone the user
keeps are stored.</source>
        <translation>Le champ Nom, où sont gardés les noms de toutes les
personnes de la liste.</translation>
    </message>
    <message>
        <source>Textbox:</source>
        <translation>Zone de texte :</translation>
    </message>
    <message>
        <source>A white box on a window in which the user types
information.</source>
        <translation>Un cadre blanc dans une fenêtre, dans lequel on tape
des données.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Choose Print from the File menu to open the printing
window. Check the fields to print on the right, then
click Print. The listing goes on the printer&apos;s own paper;
a line too wide for it goes on below, set in a little, so
that nothing is cut off. Each page ends with the list name
and its number.</source>
        <translation>Choisissez Imprimer dans le menu Fichier pour ouvrir la
fenêtre d&apos;impression. Cochez à droite les champs à
imprimer, puis cliquez sur Imprimer. La liste va sur le
papier de l&apos;imprimante ; une ligne trop large continue
en dessous, un peu en retrait, pour que rien ne soit
coupé. Chaque page se termine par le nom de la liste et
son numéro.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>List Name = </source>
        <translation>Nom de la liste = </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Notes...</source>
        <translation>Notes de version...</translation>
    </message>
    <message>
        <source>Version %1 -- Info</source>
        <translation>Version %1 -- Nouveautés</translation>
    </message>
    <message>
        <source>- Making the field names too long may cause printing errors.</source>
        <translation>- Des noms de champs trop longs peuvent gêner l&apos;impression.</translation>
    </message>
    <message>
        <source>- The tab stops on all forms have been fixed.</source>
        <translation>- L&apos;ordre de tabulation des fenêtres est corrigé.</translation>
    </message>
    <message>
        <source>- When opening the Colors, Fields, or Layout forms, the </source>
        <translation>- À l&apos;ouverture des fenêtres Couleurs, Champs et</translation>
    </message>
    <message>
        <source>  textboxes now show the current data instead of the default.</source>
        <translation>  Disposition, les zones montrent les valeurs en cours.</translation>
    </message>
    <message>
        <source>- The help form has been updated to fit the changes.</source>
        <translation>- L&apos;aide a été mise à jour selon les changements.</translation>
    </message>
    <message>
        <source>- A new section called Terms was added to the help form.</source>
        <translation>- L&apos;aide a une nouvelle rubrique Termes.</translation>
    </message>
    <message>
        <source>- When searching, the cursor is now always in the textbox.</source>
        <translation>- En recherche, le curseur reste dans la zone de texte.</translation>
    </message>
    <message>
        <source>- The enabling and disabling of options has been fixed.</source>
        <translation>- L&apos;activation et la désactivation des commandes est corrigée.</translation>
    </message>
    <message>
        <source>- There are now limits to the sizes of labels and textboxes.</source>
        <translation>- Les tailles des étiquettes et des zones sont limitées.</translation>
    </message>
    <message>
        <source>- The print form now updates after any new changes.</source>
        <translation>- La fenêtre d&apos;impression suit chaque changement.</translation>
    </message>
    <message>
        <source>- There is now a Save As option and a crude Save As Text</source>
        <translation>- Nouveaux : Enregistrer sous et un simple Enregistrer en</translation>
    </message>
    <message>
        <source>  option so files can be saved anywhere or as a text file.</source>
        <translation>  texte, pour enregistrer partout ou en fichier texte.</translation>
    </message>
    <message>
        <source>- Several other small bugs have been fixed.</source>
        <translation>- Plusieurs autres petits défauts sont corrigés.</translation>
    </message>
    <message>
        <source>- All list files now always save as .lst files.</source>
        <translation>- Les listes sont toujours enregistrées en fichiers .lst.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Name=</source>
        <translation>Nom=</translation>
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
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>the working directory file %1 cannot be read</source>
        <translation>le fichier du dossier de travail %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>the directory name holds a character %1 cannot carry</source>
        <translation>le nom du dossier contient un caractère que %1 ne peut pas garder</translation>
    </message>
    <message>
        <source>the folder %1 has a double quote in its name, which %2 cannot hold</source>
        <translation>le dossier %1 a un guillemet droit dans son nom, que %2 ne peut pas garder</translation>
    </message>
    <message>
        <source>The list has another name in another folder, which a save cut off here could leave damaged; Save As saves it under a name of its own</source>
        <translation>La liste a un autre nom dans un autre dossier, qu&apos;un enregistrement interrompu ici pourrait endommager ; Enregistrer sous l&apos;enregistre sous un nom à elle</translation>
    </message>
    <message>
        <source>another program holds it locked; try again when it is done</source>
        <translation>un autre programme le tient verrouillé ; réessayez quand il aura fini</translation>
    </message>
    <message>
        <source>it is a link another user made in a folder others can write, which is not followed</source>
        <translation>c&apos;est un lien créé par un autre utilisateur dans un dossier où d&apos;autres peuvent écrire ; il n&apos;est pas suivi</translation>
    </message>
    <message>
        <source>another user made this file in a shared folder, so it is not written; Save As saves the list under another name</source>
        <translation>un autre utilisateur a créé ce fichier dans un dossier partagé, il n&apos;est donc pas écrit ; Enregistrer sous enregistre la liste sous un autre nom</translation>
    </message>
    <message>
        <source>%1 belongs to another user, so it is not used; the next Save makes one of your own</source>
        <translation>%1 appartient à un autre utilisateur, il n&apos;est donc pas utilisé ; le prochain enregistrement en crée un à vous</translation>
    </message>
    <message>
        <source>another program kept changing it while it was read</source>
        <translation>un autre programme n&apos;a cessé de le modifier pendant sa lecture</translation>
    </message>
    <message>
        <source>Add Name</source>
        <translation>ajout d&apos;un nom</translation>
    </message>
    <message>
        <source>Delete Name</source>
        <translation>suppression d&apos;un nom</translation>
    </message>
    <message>
        <source>Rename Name</source>
        <translation>changement de nom</translation>
    </message>
    <message>
        <source>Add Alias</source>
        <translation>ajout d&apos;un alias</translation>
    </message>
    <message>
        <source>Delete Alias</source>
        <translation>suppression d&apos;un alias</translation>
    </message>
    <message>
        <source>Rename Alias</source>
        <translation>changement d&apos;alias</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>enregistrement</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>champs</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>disposition</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not saved yet: File, Save creates it</source>
        <translation>%1 n&apos;est pas encore enregistré : Fichier, Enregistrer le crée</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Could not open: no list is named in the List box</source>
        <translation>Impossible d&apos;ouvrir : aucune liste n&apos;est nommée dans la zone Liste</translation>
    </message>
    <message>
        <source>Could not save: no list is open</source>
        <translation>Impossible d&apos;enregistrer : aucune liste n&apos;est ouverte</translation>
    </message>
    <message>
        <source>Could not open %1: line %2 is not a layout record</source>
        <translation>Impossible d&apos;ouvrir %1 : la ligne %2 n&apos;est pas une disposition</translation>
    </message>
    <message>
        <source>Could not open %1: line %2 is not a color record</source>
        <translation>Impossible d&apos;ouvrir %1 : la ligne %2 n&apos;est pas une couleur</translation>
    </message>
    <message>
        <source>Could not save %1: line %2 is not a layout record; Save As keeps the list under another name</source>
        <translation>Impossible d&apos;enregistrer %1 : la ligne %2 n&apos;est pas un enregistrement de disposition ; Enregistrer sous conserve la liste sous un autre nom</translation>
    </message>
    <message>
        <source>Could not save %1: line %2 is not a color record; Save As keeps the list under another name</source>
        <translation>Impossible d&apos;enregistrer %1 : la ligne %2 n&apos;est pas un enregistrement de couleurs ; Enregistrer sous conserve la liste sous un autre nom</translation>
    </message>
    <message>
        <source>Saved %1 with what could be read of %2: %3 names</source>
        <translation>%1 enregistré avec ce qui a pu être lu de %2 : %3 noms</translation>
    </message>
    <message>
        <source>Saved %1 with what could be read of %2: one name</source>
        <translation>%1 enregistré avec ce qui a pu être lu de %2 : un nom</translation>
    </message>
    <message>
        <source>The list is full: it holds %1 names</source>
        <translation>La liste est pleine : elle contient %1 noms</translation>
    </message>
    <message>
        <source>%1 has %2 aliases: no more can be added</source>
        <translation>%1 a %2 alias : impossible d&apos;en ajouter d&apos;autres</translation>
    </message>
    <message>
        <source>Fields not saved: no name of the list is chosen</source>
        <translation>Champs non enregistrés : aucun nom de la liste n&apos;est choisi</translation>
    </message>
    <message>
        <source>Save or clear the typed fields first</source>
        <translation>Enregistrez ou videz d&apos;abord les champs saisis</translation>
    </message>
    <message>
        <source>Could not print: no printer is set up</source>
        <translation>Impossible d&apos;imprimer : aucune imprimante n&apos;est configurée</translation>
    </message>
    <message>
        <source>Could not print: no default printer is set</source>
        <translation>Impossible d&apos;imprimer : aucune imprimante par défaut</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Impossible d&apos;imprimer : %1</translation>
    </message>
    <message>
        <source>the printer failed</source>
        <translation>l&apos;imprimante a échoué</translation>
    </message>
    <message>
        <source>Could not redo %1: could not read %2: %3</source>
        <translation>Impossible de rétablir (%1) : impossible de lire %2 : %3</translation>
    </message>
    <message>
        <source>Could not undo %1: could not read %2: %3</source>
        <translation>Impossible d&apos;annuler (%1) : impossible de lire %2 : %3</translation>
    </message>
    <message>
        <source>%1 was changed outside Quorlyn: not redone</source>
        <translation>%1 a été modifié hors de Quorlyn : non rétabli</translation>
    </message>
    <message>
        <source>%1 was changed outside Quorlyn: not undone</source>
        <translation>%1 a été modifié hors de Quorlyn : non annulé</translation>
    </message>
    <message>
        <source>Could not redo %1: could not save %2: %3</source>
        <translation>Impossible de rétablir (%1) : impossible d&apos;enregistrer %2 : %3</translation>
    </message>
    <message>
        <source>Could not undo %1: could not save %2: %3</source>
        <translation>Impossible d&apos;annuler (%1) : impossible d&apos;enregistrer %2 : %3</translation>
    </message>
    <message>
        <source>Not pasted: a list cannot keep “%1” (U+%2)</source>
        <translation>Non collé : une liste ne peut pas garder « %1 » (U+%2)</translation>
    </message>
    <message>
        <source>Not typed: a list cannot keep “%1” (U+%2)</source>
        <translation>Non saisi : une liste ne peut pas garder « %1 » (U+%2)</translation>
    </message>
    <message>
        <source>Could not open %1: it is no list file (*.lst)</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un fichier de liste (*.lst)</translation>
    </message>
    <message>
        <source>Name added</source>
        <translation>Nom ajouté</translation>
    </message>
    <message>
        <source>Name deleted</source>
        <translation>Nom supprimé</translation>
    </message>
    <message>
        <source>Name renamed</source>
        <translation>Nom renommé</translation>
    </message>
    <message>
        <source>Alias added</source>
        <translation>Alias ajouté</translation>
    </message>
    <message>
        <source>Alias deleted</source>
        <translation>Alias supprimé</translation>
    </message>
    <message>
        <source>Alias renamed</source>
        <translation>Alias renommé</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Field names saved</source>
        <translation>Noms des champs enregistrés</translation>
    </message>
    <message>
        <source>Layout saved</source>
        <translation>Disposition enregistrée</translation>
    </message>
    <message>
        <source>%1 %2: &apos;%3&apos; is not a number</source>
        <translation>%1 %2 : « %3 » n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 résultat</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 résultats</translation>
    </message>
    <message>
        <source>Duplicates merged</source>
        <translation>Doublons fusionnés</translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <translation>Fusionner les doublons</translation>
    </message>
    <message>
        <source>%1: %2 slots merged into one</source>
        <translation>%1 : %2 emplacements fusionnés en un</translation>
    </message>
    <message>
        <source>Not merged: the list changed since the duplicates were read; read them again</source>
        <translation>Non fusionné : la liste a changé depuis la lecture des doublons ; relisez-les</translation>
    </message>
    <message>
        <source>%1 is now in the list twice</source>
        <translation>%1 figure maintenant deux fois dans la liste</translation>
    </message>
    <message>
        <source>%1 is now in the list %2 times</source>
        <translation>%1 figure maintenant %2 fois dans la liste</translation>
    </message>
    <message>
        <source>Typed fields were not saved</source>
        <translation>Les champs saisis n&apos;ont pas été enregistrés</translation>
    </message>
    <message>
        <source>Typed fields of %1 were not saved</source>
        <translation>Les champs saisis de %1 n&apos;ont pas été enregistrés</translation>
    </message>
    <message>
        <source>the printer could not start the document</source>
        <translation>l&apos;imprimante n&apos;a pas pu commencer le document</translation>
    </message>
    <message>
        <source>the printer could not start a new page</source>
        <translation>l&apos;imprimante n&apos;a pas pu commencer une nouvelle page</translation>
    </message>
    <message>
        <source>the printer could not finish the document</source>
        <translation>l&apos;imprimante n&apos;a pas pu terminer le document</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>l&apos;imprimante a signalé une erreur</translation>
    </message>
    <message>
        <source>the printer %1 is not set up any more</source>
        <translation>l&apos;imprimante %1 n&apos;est plus configurée</translation>
    </message>
    <message>
        <source>the printer %1 is stopped</source>
        <translation>l&apos;imprimante %1 est arrêtée</translation>
    </message>
    <message>
        <source>the print spooler did not take the job</source>
        <translation>le spouleur d&apos;impression n&apos;a pas pris la tâche</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Dossier actuel : %1</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmAbout</name>
    <message>
        <source>Quorlyn logo</source>
        <translation>Logo de Quorlyn</translation>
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
        <translation>Fond de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Label Text Color</source>
        <translation>Texte de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Textbox Back Color</source>
        <translation>Fond zone de texte</translation>
    </message>
    <message>
        <source>Textbox Text Color</source>
        <translation>Texte zone de texte</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Fond de fenêtre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>button face</source>
        <translation>couleur des boutons</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>pale gray</source>
        <translation>gris pâle</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rouge clair</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>dark maroon</source>
        <translation>bordeaux foncé</translation>
    </message>
    <message>
        <source>pale orange</source>
        <translation>orange pâle</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>orange foncé</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>grayish brown</source>
        <translation>brun grisâtre</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>jaune pâle</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>jaune foncé</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>dark olive</source>
        <translation>olive foncé</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>vert pâle</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>medium green</source>
        <translation>vert moyen</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>vert très foncé</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>cyan pâle</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>cyan foncé</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>sarcelle</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>sarcelle foncé</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>bleu pâle</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>bleu moyen</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>dark navy</source>
        <translation>bleu marine foncé</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>magenta pâle</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta clair</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>magenta foncé</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>violet foncé</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Label background color</source>
        <translation>Couleur de fond des étiquettes</translation>
    </message>
    <message>
        <source>Label text color</source>
        <translation>Couleur du texte des étiquettes</translation>
    </message>
    <message>
        <source>Text box background color</source>
        <translation>Couleur de fond des zones de texte</translation>
    </message>
    <message>
        <source>Text box text color</source>
        <translation>Couleur du texte des zones de texte</translation>
    </message>
    <message>
        <source>Window background color</source>
        <translation>Couleur de fond de la fenêtre</translation>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>vCard 4.0, for address books (*.vcf)</source>
        <translation>vCard 4.0, pour les carnets d’adresses (*.vcf)</translation>
    </message>
    <message>
        <source>CSV, UTF-8, for spreadsheets (*.csv)</source>
        <translation>CSV, UTF-8, pour les tableurs (*.csv)</translation>
    </message>
    <message>
        <source>%1 is there already.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>Replace it with the export?</source>
        <translation>Le remplacer par l’export ?</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmFields</name>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>New Values</source>
        <translation>Nouveaux noms</translation>
    </message>
    <message>
        <source>Field #%1</source>
        <translation>Champ %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmHelp</name>
    <message>
        <source>Help topic</source>
        <translation>Rubrique d&apos;aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmLayout</name>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Default Sizes</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Largeur étiq.</translation>
    </message>
    <message>
        <source>Textbox Size</source>
        <translation>Largeur zone</translation>
    </message>
    <message>
        <source>Field #%1</source>
        <translation>Champ %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>layout units</source>
        <translation>unités de disposition</translation>
    </message>
    <message>
        <source>Field %1, label width</source>
        <translation>Champ %1, largeur de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Field %1, text box width</source>
        <translation>Champ %1, largeur de la zone de texte</translation>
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
        <translation>Noms</translation>
    </message>
    <message>
        <source># of Alias&apos;</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>List Info</source>
        <translation>Infos sur la liste</translation>
    </message>
    <message>
        <source>List name: %1</source>
        <translation>Nom de la liste : %1</translation>
    </message>
    <message>
        <source>Number of names: %1</source>
        <translation>Nombre de noms : %1</translation>
    </message>
    <message>
        <source>Number of aliases: %1</source>
        <translation>Nombre d&apos;alias : %1</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmMain</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save as T&amp;ext</source>
        <translation>Enregistrer en &amp;texte</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Add Name</source>
        <translation>Ajouter un &amp;nom</translation>
    </message>
    <message>
        <source>&amp;Delete Name</source>
        <translation>&amp;Supprimer le nom</translation>
    </message>
    <message>
        <source>&amp;Rename Name</source>
        <translation>Reno&amp;mmer le nom</translation>
    </message>
    <message>
        <source>A&amp;dd Alias</source>
        <translation>Ajouter un a&amp;lias</translation>
    </message>
    <message>
        <source>De&amp;lete Alias</source>
        <translation>Supprimer l&apos;al&amp;ias</translation>
    </message>
    <message>
        <source>Re&amp;name Alias</source>
        <translation>Renomm&amp;er l&apos;alias</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Couleurs</translation>
    </message>
    <message>
        <source>&amp;Fields</source>
        <translation>C&amp;hamps</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disposition</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;List Info</source>
        <translation>&amp;Infos sur la liste</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes de version</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Quorlyn</translation>
    </message>
    <message>
        <source>Quorlyn %1</source>
        <translation>Quorlyn %1</translation>
    </message>
    <message>
        <source>Fields not saved</source>
        <translation>Champs non enregistrés</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>The fields are not saved.</source>
        <translation>Les champs ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Les enregistrer avant de fermer ?</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>R&amp;edo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Add the name in the Name box to the list</source>
        <translation>Ajouter à la liste le nom de la zone Nom</translation>
    </message>
    <message>
        <source>Delete the name in the Name box from the list</source>
        <translation>Supprimer de la liste le nom de la zone Nom</translation>
    </message>
    <message>
        <source>Rename the name in the Name box</source>
        <translation>Renommer le nom de la zone Nom</translation>
    </message>
    <message>
        <source>Add the alias in the Alias&apos; box to the chosen name</source>
        <translation>Ajouter au nom choisi l&apos;alias de la zone Alias</translation>
    </message>
    <message>
        <source>Delete the alias in the Alias&apos; box from the chosen name</source>
        <translation>Supprimer du nom choisi l&apos;alias de la zone Alias</translation>
    </message>
    <message>
        <source>Rename the alias in the Alias&apos; box</source>
        <translation>Renommer l&apos;alias de la zone Alias</translation>
    </message>
    <message>
        <source>Expor&amp;t...</source>
        <translation>E&amp;xporter...</translation>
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
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmPrint</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>      List Name</source>
        <translation>      Liste</translation>
    </message>
    <message>
        <source>      Name</source>
        <translation>      Nom</translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation>Alias</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmRename</name>
    <message>
        <source>Choose a new name...</source>
        <translation>Choisissez un nouveau nom...</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rename Name</source>
        <translation>Renommer le nom</translation>
    </message>
    <message>
        <source>Rename Alias</source>
        <translation>Renommer l&apos;alias</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmSaveAs</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmSearch</name>
    <message>
        <source>Search results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Enter a word...</source>
        <translation>Tapez un mot...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 résultat</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 résultats</translation>
    </message>
</context>
</TS>
