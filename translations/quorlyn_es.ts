<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>About...</source>
        <translation>Acerca de Quorlyn...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Free software under the
GNU General Public License,
version 3 or later</source>
        <translation>Software libre bajo la
GNU General Public License,
versión 3 o posterior</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]... [LIST]
</source>
        <translation>Uso: %1 [OPCIÓN]... [LISTA]
</translation>
    </message>
    <message>
        <source>Keep lists of people who go by several names.
</source>
        <translation>Lleva listas de personas que usan varios nombres.
</translation>
    </message>
    <message>
        <source>With LIST, start with that list file open, just as File, Open would open it;
a relative LIST is taken from the current directory.  A list that cannot be
read is named on the status line, and the program starts without it.
</source>
        <translation>Con LISTA, empieza con ese archivo de lista abierto, como lo abriría Archivo,
Abrir; una LISTA relativa se toma de la carpeta actual. Una lista que no se
puede leer se nombra en la barra de estado, y el programa empieza sin ella.
</translation>
    </message>
    <message>
        <source>Report bugs to: %1
</source>
        <translation>Informe de los errores a: %1
</translation>
    </message>
    <message>
        <source>Quorlyn home page: &lt;%1&gt;
</source>
        <translation>Página de Quorlyn: &lt;%1&gt;
</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencia GPLv3+: GNU GPL versión 3 o posterior
&lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: puede modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opción no válida -- «%1»</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>la opción «%1» no admite argumentos</translation>
    </message>
    <message>
        <source>more than one list given</source>
        <translation>se dio más de una lista</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are passed on to it:</source>
        <translation>Las opciones propias de Qt se pasan a Qt:</translation>
    </message>
    <message>
        <source>      --desktop  keep dir.dat in the program&apos;s state folder, as the desktop
                 entry starts it
      --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>      --desktop  guarda dir.dat en la carpeta de estado del programa, como lo
                 inicia la entrada del escritorio
      --help     muestra esta ayuda y termina
      --version  muestra la versión y termina
</translation>
    </message>
    <message>
        <source>The folder of the list opened or saved last is kept in the file dir.dat: in
the current directory, or with --desktop in $XDG_STATE_HOME/quorlyn
(~/.local/state/quorlyn when XDG_STATE_HOME is not set).
</source>
        <translation>La carpeta de la última lista abierta o guardada se anota en el archivo dir.dat:
en la carpeta actual o, con --desktop, en $XDG_STATE_HOME/quorlyn
(~/.local/state/quorlyn si XDG_STATE_HOME no está definida).
</translation>
    </message>
    <message>
        <source>usage: %1 [--help] [--version] [--desktop] [LIST]</source>
        <translation>uso: %1 [--help] [--version] [--desktop] [LISTA]</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>la opción «%1» requiere un argumento</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no file of this computer</source>
        <translation>«%1» no es un archivo de este equipo</translation>
    </message>
    <message>
        <source>%1: could not open the display to show the windows on
</source>
        <translation>%1: no se pudo abrir la pantalla en la que mostrar las ventanas
</translation>
    </message>
    <message>
        <source>%1: no display to show the windows on (DISPLAY is not set)
</source>
        <translation>%1: no hay pantalla en la que mostrar las ventanas (DISPLAY no está definida)
</translation>
    </message>
    <message>
        <source>Without windows, for scripts:
  %1 --export=vcard|csv LIST [OUTPUT]
                 write LIST as vCard 4.0 cards or as a CSV table (UTF-8) to
                 OUTPUT, replacing it safely, or to standard output when
                 OUTPUT is absent or -
</source>
        <translation>Sin ventanas, para scripts:
  %1 --export=vcard|csv LISTA [SALIDA]
                 escribir LISTA como tarjetas vCard 4.0 o como tabla CSV
                 (UTF-8) en SALIDA, que se sustituye de forma segura, o en la
                 salida estándar si falta SALIDA o es -
</translation>
    </message>
    <message>
        <source>Exit status is 0, 1 if a file could not be read or written, or 2 if the
command line could not be understood.
</source>
        <translation>El estado de salida es 0, 1 si no se pudo leer o escribir un archivo, o 2
si no se entendió la línea de órdenes.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no format to export to (vcard or csv)</source>
        <translation>«%1» no es un formato de exportación (vcard o csv)</translation>
    </message>
    <message>
        <source>  %1 --duplicates LIST...
                 print the names that are the same or alike (differing only
                 in case, spacing, accents or punctuation) and the aliases
                 held twice or under several names, in all the LISTs, a
                 group a paragraph
</source>
        <translation>  %1 --duplicates LISTA...
                 mostrar los nombres iguales o parecidos (que solo difieren
                 en mayúsculas, espacios, acentos o puntuación) y los alias
                 que están dos veces o bajo varios nombres, en todas las
                 LISTAS, un grupo por párrafo
</translation>
    </message>
    <message>
        <source>--duplicates and --export go one at a time</source>
        <translation>--duplicates y --export van de uno en uno</translation>
    </message>
    <message>
        <source>no list to search for duplicates given</source>
        <translation>no se ha indicado ninguna lista en la que buscar duplicados</translation>
    </message>
    <message>
        <source>no list to export given</source>
        <translation>no se ha indicado ninguna lista que exportar</translation>
    </message>
    <message>
        <source>more than a list and an output given</source>
        <translation>se ha indicado más que una lista y una salida</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>another program keeps the file locked</source>
        <translation>otro programa mantiene el archivo bloqueado</translation>
    </message>
    <message>
        <source>a link another user made in a shared folder, not followed</source>
        <translation>un enlace que otro usuario creó en una carpeta compartida, no se sigue</translation>
    </message>
    <message>
        <source>another user&apos;s file in a shared folder, not written</source>
        <translation>el archivo de otro usuario en una carpeta compartida, no se escribe</translation>
    </message>
    <message>
        <source>the file changes under every read of it</source>
        <translation>el archivo cambia cada vez que se lee</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>no se pudo escribir</translation>
    </message>
    <message>
        <source>no such list file</source>
        <translation>no existe ese archivo de lista</translation>
    </message>
    <message>
        <source>the file ends before the list does (cut short, or no list)</source>
        <translation>el archivo termina antes que la lista (cortado, o no es una lista)</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation>no se pudo leer: %1</translation>
    </message>
    <message>
        <source>could not be written: %1</source>
        <translation>no se pudo escribir: %1</translation>
    </message>
    <message>
        <source>is the list itself; the export is not written over it</source>
        <translation>es la propia lista; la exportación no se escribe encima</translation>
    </message>
    <message>
        <source>  %1 --import=FILE LIST
                 merge the vCard or CSV FILE into LIST and print what was
                 added, merged and left out
</source>
        <translation>  %1 --import=ARCHIVO LISTA
                 combinar el ARCHIVO vCard o CSV en LISTA e imprimir lo que
                 se ha añadido, combinado y dejado fuera
</translation>
    </message>
    <message>
        <source>--import, --export and --duplicates go one at a time</source>
        <translation>--import, --export y --duplicates van de uno en uno</translation>
    </message>
    <message>
        <source>--import takes one list to merge into</source>
        <translation>--import necesita una sola lista en la que combinar</translation>
    </message>
    <message>
        <source>line %1: neither a vCard nor a CSV table with a name column</source>
        <translation>línea %1: ni una vCard ni una tabla CSV con una columna de nombre</translation>
    </message>
    <message>
        <source>line %1: a card that does not end</source>
        <translation>línea %1: una tarjeta que no termina</translation>
    </message>
    <message>
        <source>line %1: a charset that cannot be read</source>
        <translation>línea %1: un juego de caracteres que no se puede leer</translation>
    </message>
    <message>
        <source>line %1: a quoted cell that does not end</source>
        <translation>línea %1: una celda entre comillas que no termina</translation>
    </message>
    <message>
        <source>added: %1</source>
        <translation>añadido: %1</translation>
    </message>
    <message>
        <source>merged: %1</source>
        <translation>combinado: %1</translation>
    </message>
    <message>
        <source>left out, no free slot: %1</source>
        <translation>dejado fuera, no hay un hueco libre: %1</translation>
    </message>
    <message>
        <source>left out, a character the list cannot keep: %1</source>
        <translation>dejado fuera, un carácter que la lista no puede guardar: %1</translation>
    </message>
    <message>
        <source>left out, no room for more aliases: %1</source>
        <translation>dejados fuera, no hay sitio para más alias: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>List File Usage</source>
        <translation>Archivos de lista</translation>
    </message>
    <message>
        <source>LIST FILE USAGE:</source>
        <translation>ARCHIVOS DE LISTA:</translation>
    </message>
    <message>
        <source>Creating a New File:</source>
        <translation>Crear un archivo nuevo:</translation>
    </message>
    <message>
        <source>Choose New from the File menu. It clears the window and
gives the new list the default name List.lst.</source>
        <translation>Elija Nuevo en el menú Archivo. La ventana se vacía y la
lista nueva recibe el nombre por defecto List.lst.</translation>
    </message>
    <message>
        <source>The file won&apos;t technically exist until you save it.</source>
        <translation>El archivo no existe hasta que lo guarde.</translation>
    </message>
    <message>
        <source>Opening a File:</source>
        <translation>Abrir un archivo:</translation>
    </message>
    <message>
        <source>Choose Open from the File menu. Pick the drive and the
directory, click the file so that its name goes into the
text box, then press Open. Lists made by versions 1.0,
1.1 and 1.2 cannot be loaded.</source>
        <translation>Elija Abrir en el menú Archivo. Elija la unidad y la
carpeta, haga clic en el archivo para que su nombre pase
al cuadro de texto y pulse Abrir. Las listas de las
versiones 1.0, 1.1 y 1.2 no se pueden cargar.</translation>
    </message>
    <message>
        <source>Clearing the list form:</source>
        <translation>Vaciar la ventana de la lista:</translation>
    </message>
    <message>
        <source>Choose Close from the File menu. It closes the current
list and leaves a blank window.</source>
        <translation>Elija Cerrar en el menú Archivo. Se cierra la lista
actual y la ventana queda vacía.</translation>
    </message>
    <message>
        <source>Saving a File:</source>
        <translation>Guardar un archivo:</translation>
    </message>
    <message>
        <source>Choose Save from the File menu. The list is saved in the
current directory, always with the extension &quot;.lst&quot;.
Save As saves it in another place or under another name.</source>
        <translation>Elija Guardar en el menú Archivo. La lista se guarda en
la carpeta actual, siempre con la extensión &quot;.lst&quot;.
Guardar como la guarda en otro lugar o con otro nombre.</translation>
    </message>
    <message>
        <source>Be sure to save the file each time after you change
any data in the fields.</source>
        <translation>Guarde el archivo cada vez que cambie datos en los
campos.</translation>
    </message>
    <message>
        <source>Saving a File as Text:</source>
        <translation>Guardar un archivo como texto:</translation>
    </message>
    <message>
        <source>Choose Save as Text from the File menu. The current list
is saved as a text file.</source>
        <translation>Elija Guardar como texto en el menú Archivo. La lista
actual se guarda como archivo de texto.</translation>
    </message>
    <message>
        <source>Printing a File:</source>
        <translation>Imprimir un archivo:</translation>
    </message>
    <message>
        <source>Editing List Data</source>
        <translation>Datos de la lista</translation>
    </message>
    <message>
        <source>EDITING LIST DATA:</source>
        <translation>EDITAR LOS DATOS:</translation>
    </message>
    <message>
        <source>Modifing Field Data:</source>
        <translation>Modificar los campos:</translation>
    </message>
    <message>
        <source>Select the person&apos;s name and type into the nine fields,
then save the list with Save from the File menu.</source>
        <translation>Elija el nombre de la persona, escriba en los nueve
campos y guarde la lista con Guardar en el menú Archivo.</translation>
    </message>
    <message>
        <source>Adding a Name:</source>
        <translation>Añadir un nombre:</translation>
    </message>
    <message>
        <source>Type the name into the name box, then press the Add
button by the name, press F2, or choose Add Name from the
Edit menu.</source>
        <translation>Escriba el nombre en el cuadro del nombre y pulse el
botón Añadir junto al nombre, pulse F2 o elija Añadir
nombre en el menú Editar.</translation>
    </message>
    <message>
        <source>Adding duplicate names may cause list problems.</source>
        <translation>Los nombres repetidos pueden dañar la lista.</translation>
    </message>
    <message>
        <source>Deleting a Name:</source>
        <translation>Eliminar un nombre:</translation>
    </message>
    <message>
        <source>Select the name from the list of the name box or type
it, then press the Delete button by the name, press F3,
or choose Delete Name from the Edit menu.</source>
        <translation>Elija el nombre en la lista del cuadro del nombre o
escríbalo, y pulse el botón Eliminar junto al nombre,
pulse F3 o elija Eliminar nombre en el menú Editar.</translation>
    </message>
    <message>
        <source>Renaming a Name:</source>
        <translation>Cambiar un nombre:</translation>
    </message>
    <message>
        <source>With a name selected, press the Rename button, press F4
or choose Rename Name from the Edit menu. Type the new
name in the window that opens and press its Change
button.</source>
        <translation>Con un nombre elegido, pulse el botón Renombrar, pulse F4
o elija Renombrar nombre en el menú Editar. Escriba el
nombre nuevo en la ventana que se abre y pulse su botón
Cambiar.</translation>
    </message>
    <message>
        <source>Changing Alias&apos;:</source>
        <translation>Cambiar los alias:</translation>
    </message>
    <message>
        <source>With a name selected, use the Add, Delete and Rename
buttons under the alias box.</source>
        <translation>Con un nombre elegido, use los botones Añadir, Eliminar
y Renombrar bajo el cuadro de los alias.</translation>
    </message>
    <message>
        <source>Undoing a Change:</source>
        <translation>Deshacer un cambio:</translation>
    </message>
    <message>
        <source>Undo in the Edit menu (Ctrl+Z) takes back the last change
a command made to the list file; Redo (Ctrl+Y) makes it
again. In a text box Ctrl+Z first undoes what you typed.</source>
        <translation>Deshacer en el menú Editar (Ctrl+Z) retira el último
cambio que una orden hizo en el archivo de la lista;
Rehacer (Ctrl+Y) lo vuelve a hacer. En un cuadro de
texto, Ctrl+Z deshace primero lo que ha escrito.</translation>
    </message>
    <message>
        <source>List Formatting</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>LIST FORMATTING:</source>
        <translation>FORMATO DE LA LISTA:</translation>
    </message>
    <message>
        <source>Changing Colors:</source>
        <translation>Cambiar los colores:</translation>
    </message>
    <message>
        <source>Choose Colors from the Format menu and enter the colors
into the text boxes; the color guide on the right shows
the number of each color. The default button selects
all the default colors, and OK saves the changes.</source>
        <translation>Elija Colores en el menú Formato y escriba los colores en
los cuadros de texto; la guía de colores de la derecha
muestra el número de cada color. El botón Restaurar elige
todos los colores por defecto y Aceptar aplica los
cambios.</translation>
    </message>
    <message>
        <source>You must save the file yourself to keep your color changes.</source>
        <translation>Guarde el archivo para conservar los colores.</translation>
    </message>
    <message>
        <source>Changing Field Names:</source>
        <translation>Cambiar los nombres de campo:</translation>
    </message>
    <message>
        <source>Choose Fields from the Format menu and type a name for
each of the nine fields. The default button restores the
default names, and OK saves them.</source>
        <translation>Elija Campos en el menú Formato y escriba un nombre para
cada uno de los nueve campos. El botón Restaurar
vuelve a los nombres por defecto y Aceptar los guarda.</translation>
    </message>
    <message>
        <source>Any field changes made automatically save.</source>
        <translation>Los nombres de campo cambiados se guardan al momento.</translation>
    </message>
    <message>
        <source>Changing the Layout:</source>
        <translation>Cambiar el diseño:</translation>
    </message>
    <message>
        <source>Choose Layout from the Format menu and type the sizes of
the main window&apos;s labels and text boxes. The default
button restores the default sizes, and OK saves them.</source>
        <translation>Elija Diseño en el menú Formato y escriba los tamaños de
las etiquetas y cuadros de texto de la ventana principal.
El botón Restaurar vuelve a los tamaños por defecto
y Aceptar los guarda.</translation>
    </message>
    <message>
        <source>Any layout changes made automatically save.</source>
        <translation>Los cambios del diseño se guardan al momento.</translation>
    </message>
    <message>
        <source>Using the Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>USING THE TOOLS:</source>
        <translation>USAR LAS HERRAMIENTAS:</translation>
    </message>
    <message>
        <source>List Information:</source>
        <translation>Información de la lista:</translation>
    </message>
    <message>
        <source>Choose List Info from the Tools menu. A small window
shows the number of names and aliases of the current
list.</source>
        <translation>Elija Información de la lista en el menú Herramientas.
Una ventana pequeña muestra el número de nombres y alias
de la lista actual.</translation>
    </message>
    <message>
        <source>The Search Feature:</source>
        <translation>La búsqueda:</translation>
    </message>
    <message>
        <source>Choose Search from the Tools menu, type a word or phrase
into the field of the search window and press Search.
All values of the list file are compared and the matches
are shown. The search is case sensitive.</source>
        <translation>Elija Buscar en el menú Herramientas, escriba una palabra
o frase en el campo de la ventana de búsqueda y pulse
Buscar. Se comparan todos los valores del archivo y se
muestran las coincidencias. La búsqueda distingue
mayúsculas de minúsculas.</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Términos</translation>
    </message>
    <message>
        <source>TERMS:</source>
        <translation>TÉRMINOS:</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>The screen name a person uses in a chat room or an
instant messenger.</source>
        <translation>El nombre de pantalla que una persona usa en un chat o
en un programa de mensajería.</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>A certain type of data; Name on the main window is an
example.</source>
        <translation>Un tipo concreto de datos; Nombre en la ventana principal
es un ejemplo.</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Ventana:</translation>
    </message>
    <message>
        <source>The rectangular window on the screen that shows
information and lets the user work with the program.</source>
        <translation>El marco rectangular de la pantalla que muestra datos y
con el que se trabaja en el programa.</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>A name for a field or another object.</source>
        <translation>Un nombre para un campo u otro elemento.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>The Name field, where the names of everyone the user
keeps are stored.</source>
        <translation>El campo Nombre, donde se guardan los nombres de todas
las personas de la lista.</translation>
    </message>
    <message>
        <source>Textbox:</source>
        <translation>Cuadro de texto:</translation>
    </message>
    <message>
        <source>A white box on a window in which the user types
information.</source>
        <translation>Un cuadro blanco de una ventana en el que se escriben
datos.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Choose Print from the File menu to open the printing
window. Check the fields to print on the right, then
click Print. The listing goes on the printer&apos;s own paper;
a line too wide for it goes on below, set in a little, so
that nothing is cut off. Each page ends with the list name
and its number.</source>
        <translation>Elija Imprimir en el menú Archivo para abrir la ventana
de impresión. Marque a la derecha los campos que quiere
imprimir y haga clic en Imprimir. La lista va en el papel
de la impresora; una línea demasiado ancha sigue debajo,
un poco sangrada, para que no se corte nada. Cada página
termina con el nombre de la lista y su número.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>List Name = </source>
        <translation>Nombre de la lista = </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Notes...</source>
        <translation>Notas de la versión...</translation>
    </message>
    <message>
        <source>Version %1 -- Info</source>
        <translation>Versión %1 -- Novedades</translation>
    </message>
    <message>
        <source>- Making the field names too long may cause printing errors.</source>
        <translation>- Nombres de campo muy largos pueden fallar al imprimir.</translation>
    </message>
    <message>
        <source>- The tab stops on all forms have been fixed.</source>
        <translation>- Se ha corregido el orden de tabulación de las ventanas.</translation>
    </message>
    <message>
        <source>- When opening the Colors, Fields, or Layout forms, the </source>
        <translation>- Al abrir las ventanas Colores, Campos o Diseño, los</translation>
    </message>
    <message>
        <source>  textboxes now show the current data instead of the default.</source>
        <translation>  cuadros muestran ahora los datos actuales.</translation>
    </message>
    <message>
        <source>- The help form has been updated to fit the changes.</source>
        <translation>- La ayuda se ha actualizado con los cambios.</translation>
    </message>
    <message>
        <source>- A new section called Terms was added to the help form.</source>
        <translation>- La ayuda tiene un apartado nuevo, Términos.</translation>
    </message>
    <message>
        <source>- When searching, the cursor is now always in the textbox.</source>
        <translation>- Al buscar, el cursor está siempre en el cuadro de texto.</translation>
    </message>
    <message>
        <source>- The enabling and disabling of options has been fixed.</source>
        <translation>- Se ha corregido la activación de las órdenes.</translation>
    </message>
    <message>
        <source>- There are now limits to the sizes of labels and textboxes.</source>
        <translation>- Las etiquetas y los cuadros tienen tamaños límite.</translation>
    </message>
    <message>
        <source>- The print form now updates after any new changes.</source>
        <translation>- La ventana de impresión sigue cada cambio nuevo.</translation>
    </message>
    <message>
        <source>- There is now a Save As option and a crude Save As Text</source>
        <translation>- Hay ahora Guardar como y un sencillo Guardar como texto</translation>
    </message>
    <message>
        <source>  option so files can be saved anywhere or as a text file.</source>
        <translation>  para guardar en cualquier lugar o como archivo de texto.</translation>
    </message>
    <message>
        <source>- Several other small bugs have been fixed.</source>
        <translation>- Se han corregido otros pequeños errores.</translation>
    </message>
    <message>
        <source>- All list files now always save as .lst files.</source>
        <translation>- Las listas se guardan siempre como archivos .lst.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Name=</source>
        <translation>Nombre=</translation>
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
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>the working directory file %1 cannot be read</source>
        <translation>no se puede leer el archivo de la carpeta de trabajo %1</translation>
    </message>
    <message>
        <source>the directory name holds a character %1 cannot carry</source>
        <translation>el nombre de la carpeta tiene un carácter que %1 no puede guardar</translation>
    </message>
    <message>
        <source>the folder %1 has a double quote in its name, which %2 cannot hold</source>
        <translation>la carpeta %1 tiene comillas dobles en su nombre, que %2 no puede guardar</translation>
    </message>
    <message>
        <source>The list has another name in another folder, which a save cut off here could leave damaged; Save As saves it under a name of its own</source>
        <translation>La lista tiene otro nombre en otra carpeta, que un guardado interrumpido aquí podría dañar; Guardar como la guarda con un nombre propio</translation>
    </message>
    <message>
        <source>another program holds it locked; try again when it is done</source>
        <translation>otro programa lo tiene bloqueado; inténtelo de nuevo cuando termine</translation>
    </message>
    <message>
        <source>it is a link another user made in a folder others can write, which is not followed</source>
        <translation>es un enlace creado por otro usuario en una carpeta en la que otros pueden escribir, y no se sigue</translation>
    </message>
    <message>
        <source>another user made this file in a shared folder, so it is not written; Save As saves the list under another name</source>
        <translation>otro usuario creó este archivo en una carpeta compartida, así que no se escribe; Guardar como guarda la lista con otro nombre</translation>
    </message>
    <message>
        <source>%1 belongs to another user, so it is not used; the next Save makes one of your own</source>
        <translation>%1 pertenece a otro usuario, así que no se usa; el próximo Guardar crea uno propio</translation>
    </message>
    <message>
        <source>another program kept changing it while it was read</source>
        <translation>otro programa no dejó de cambiarlo mientras se leía</translation>
    </message>
    <message>
        <source>Add Name</source>
        <translation>Añadir nombre</translation>
    </message>
    <message>
        <source>Delete Name</source>
        <translation>Eliminar nombre</translation>
    </message>
    <message>
        <source>Rename Name</source>
        <translation>Renombrar nombre</translation>
    </message>
    <message>
        <source>Add Alias</source>
        <translation>Añadir alias</translation>
    </message>
    <message>
        <source>Delete Alias</source>
        <translation>Eliminar alias</translation>
    </message>
    <message>
        <source>Rename Alias</source>
        <translation>Renombrar alias</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not saved yet: File, Save creates it</source>
        <translation>%1 aún no está guardado: Archivo, Guardar lo crea</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Could not open: no list is named in the List box</source>
        <translation>No se pudo abrir: el cuadro Lista no nombra ninguna lista</translation>
    </message>
    <message>
        <source>Could not save: no list is open</source>
        <translation>No se pudo guardar: no hay ninguna lista abierta</translation>
    </message>
    <message>
        <source>Could not open %1: line %2 is not a layout record</source>
        <translation>No se pudo abrir %1: la línea %2 no es un diseño</translation>
    </message>
    <message>
        <source>Could not open %1: line %2 is not a color record</source>
        <translation>No se pudo abrir %1: la línea %2 no es un color</translation>
    </message>
    <message>
        <source>Could not save %1: line %2 is not a layout record; Save As keeps the list under another name</source>
        <translation>No se pudo guardar %1: la línea %2 no es un registro de diseño; Guardar como conserva la lista con otro nombre</translation>
    </message>
    <message>
        <source>Could not save %1: line %2 is not a color record; Save As keeps the list under another name</source>
        <translation>No se pudo guardar %1: la línea %2 no es un registro de colores; Guardar como conserva la lista con otro nombre</translation>
    </message>
    <message>
        <source>Saved %1 with what could be read of %2: %3 names</source>
        <translation>Se guardó %1 con lo que se pudo leer de %2: %3 nombres</translation>
    </message>
    <message>
        <source>Saved %1 with what could be read of %2: one name</source>
        <translation>Se guardó %1 con lo que se pudo leer de %2: un nombre</translation>
    </message>
    <message>
        <source>The list is full: it holds %1 names</source>
        <translation>La lista está llena: tiene %1 nombres</translation>
    </message>
    <message>
        <source>%1 has %2 aliases: no more can be added</source>
        <translation>%1 tiene %2 alias: no se pueden añadir más</translation>
    </message>
    <message>
        <source>Fields not saved: no name of the list is chosen</source>
        <translation>Campos sin guardar: no hay ningún nombre de la lista elegido</translation>
    </message>
    <message>
        <source>Save or clear the typed fields first</source>
        <translation>Guarde o vacíe antes los campos escritos</translation>
    </message>
    <message>
        <source>Could not print: no printer is set up</source>
        <translation>No se pudo imprimir: no hay ninguna impresora configurada</translation>
    </message>
    <message>
        <source>Could not print: no default printer is set</source>
        <translation>No se pudo imprimir: no hay impresora predeterminada</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>No se pudo imprimir: %1</translation>
    </message>
    <message>
        <source>the printer failed</source>
        <translation>la impresora falló</translation>
    </message>
    <message>
        <source>Could not redo %1: could not read %2: %3</source>
        <translation>No se pudo rehacer «%1»: no se pudo leer %2: %3</translation>
    </message>
    <message>
        <source>Could not undo %1: could not read %2: %3</source>
        <translation>No se pudo deshacer «%1»: no se pudo leer %2: %3</translation>
    </message>
    <message>
        <source>%1 was changed outside Quorlyn: not redone</source>
        <translation>%1 se cambió fuera de Quorlyn: no se rehízo</translation>
    </message>
    <message>
        <source>%1 was changed outside Quorlyn: not undone</source>
        <translation>%1 se cambió fuera de Quorlyn: no se deshizo</translation>
    </message>
    <message>
        <source>Could not redo %1: could not save %2: %3</source>
        <translation>No se pudo rehacer «%1»: no se pudo guardar %2: %3</translation>
    </message>
    <message>
        <source>Could not undo %1: could not save %2: %3</source>
        <translation>No se pudo deshacer «%1»: no se pudo guardar %2: %3</translation>
    </message>
    <message>
        <source>Not pasted: a list cannot keep “%1” (U+%2)</source>
        <translation>No se pegó: una lista no puede guardar «%1» (U+%2)</translation>
    </message>
    <message>
        <source>Not typed: a list cannot keep “%1” (U+%2)</source>
        <translation>No se escribió: una lista no puede guardar «%1» (U+%2)</translation>
    </message>
    <message>
        <source>Could not open %1: it is no list file (*.lst)</source>
        <translation>No se pudo abrir %1: no es un archivo de lista (*.lst)</translation>
    </message>
    <message>
        <source>Name added</source>
        <translation>Nombre añadido</translation>
    </message>
    <message>
        <source>Name deleted</source>
        <translation>Nombre eliminado</translation>
    </message>
    <message>
        <source>Name renamed</source>
        <translation>Nombre cambiado</translation>
    </message>
    <message>
        <source>Alias added</source>
        <translation>Alias añadido</translation>
    </message>
    <message>
        <source>Alias deleted</source>
        <translation>Alias eliminado</translation>
    </message>
    <message>
        <source>Alias renamed</source>
        <translation>Alias cambiado</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Field names saved</source>
        <translation>Nombres de los campos guardados</translation>
    </message>
    <message>
        <source>Layout saved</source>
        <translation>Diseño guardado</translation>
    </message>
    <message>
        <source>%1 %2: &apos;%3&apos; is not a number</source>
        <translation>%1 %2: «%3» no es un número</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Ninguna coincidencia</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 coincidencias</translation>
    </message>
    <message>
        <source>Duplicates merged</source>
        <translation>Duplicados combinados</translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <translation>Combinar duplicados</translation>
    </message>
    <message>
        <source>%1: %2 slots merged into one</source>
        <translation>%1: %2 posiciones combinadas en una</translation>
    </message>
    <message>
        <source>Not merged: the list changed since the duplicates were read; read them again</source>
        <translation>No combinado: la lista cambió desde que se leyeron los duplicados; vuelva a leerlos</translation>
    </message>
    <message>
        <source>%1 is now in the list twice</source>
        <translation>%1 está ahora dos veces en la lista</translation>
    </message>
    <message>
        <source>%1 is now in the list %2 times</source>
        <translation>%1 está ahora %2 veces en la lista</translation>
    </message>
    <message>
        <source>Typed fields were not saved</source>
        <translation>Los campos escritos no se guardaron</translation>
    </message>
    <message>
        <source>Typed fields of %1 were not saved</source>
        <translation>Los campos escritos de %1 no se guardaron</translation>
    </message>
    <message>
        <source>the printer could not start the document</source>
        <translation>la impresora no pudo empezar el documento</translation>
    </message>
    <message>
        <source>the printer could not start a new page</source>
        <translation>la impresora no pudo empezar una página nueva</translation>
    </message>
    <message>
        <source>the printer could not finish the document</source>
        <translation>la impresora no pudo terminar el documento</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>la impresora informó de un error</translation>
    </message>
    <message>
        <source>the printer %1 is not set up any more</source>
        <translation>la impresora %1 ya no está configurada</translation>
    </message>
    <message>
        <source>the printer %1 is stopped</source>
        <translation>la impresora %1 está detenida</translation>
    </message>
    <message>
        <source>the print spooler did not take the job</source>
        <translation>la cola de impresión no aceptó el trabajo</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::FileDialog</name>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>Carpeta actual: %1</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmAbout</name>
    <message>
        <source>Quorlyn logo</source>
        <translation>Logotipo de Quorlyn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmColors</name>
    <message>
        <source>Label Back Color</source>
        <translation>Fondo de etiqueta</translation>
    </message>
    <message>
        <source>Label Text Color</source>
        <translation>Texto de etiqueta</translation>
    </message>
    <message>
        <source>Textbox Back Color</source>
        <translation>Fondo de cuadro</translation>
    </message>
    <message>
        <source>Textbox Text Color</source>
        <translation>Texto de cuadro</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Fondo de ventana</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>button face</source>
        <translation>color de botón</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>pale gray</source>
        <translation>gris pálido</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rojo claro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>dark maroon</source>
        <translation>granate oscuro</translation>
    </message>
    <message>
        <source>pale orange</source>
        <translation>naranja pálido</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>naranja claro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>naranja oscuro</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>grayish brown</source>
        <translation>marrón grisáceo</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>amarillo pálido</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarillo oscuro</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>dark olive</source>
        <translation>oliva oscuro</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>verde pálido</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>medium green</source>
        <translation>verde medio</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>verde muy oscuro</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>cian pálido</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>cian oscuro</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>verde azulado oscuro</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>azul pálido</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>azul medio</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>dark navy</source>
        <translation>azul marino oscuro</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>magenta pálido</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta claro</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>magenta oscuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>morado oscuro</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Label background color</source>
        <translation>Color de fondo de las etiquetas</translation>
    </message>
    <message>
        <source>Label text color</source>
        <translation>Color del texto de las etiquetas</translation>
    </message>
    <message>
        <source>Text box background color</source>
        <translation>Color de fondo de los cuadros de texto</translation>
    </message>
    <message>
        <source>Text box text color</source>
        <translation>Color del texto de los cuadros de texto</translation>
    </message>
    <message>
        <source>Window background color</source>
        <translation>Color de fondo de la ventana</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmExport</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>vCard 4.0, for address books (*.vcf)</source>
        <translation>vCard 4.0, para libretas de direcciones (*.vcf)</translation>
    </message>
    <message>
        <source>CSV, UTF-8, for spreadsheets (*.csv)</source>
        <translation>CSV, UTF-8, para hojas de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>%1 is there already.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>Replace it with the export?</source>
        <translation>¿Sustituirlo por la exportación?</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmFields</name>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>New Values</source>
        <translation>Nombres nuevos</translation>
    </message>
    <message>
        <source>Field #%1</source>
        <translation>Campo %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmHelp</name>
    <message>
        <source>Help topic</source>
        <translation>Tema de ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmLayout</name>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Default Sizes</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Ancho etiq.</translation>
    </message>
    <message>
        <source>Textbox Size</source>
        <translation>Ancho cuadro</translation>
    </message>
    <message>
        <source>Field #%1</source>
        <translation>Campo %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>layout units</source>
        <translation>unidades de diseño</translation>
    </message>
    <message>
        <source>Field %1, label width</source>
        <translation>Campo %1, ancho de la etiqueta</translation>
    </message>
    <message>
        <source>Field %1, text box width</source>
        <translation>Campo %1, ancho del cuadro de texto</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmListInfo</name>
    <message>
        <source>List Name</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source># of Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source># of Alias&apos;</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>List Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>List name: %1</source>
        <translation>Nombre de la lista: %1</translation>
    </message>
    <message>
        <source>Number of names: %1</source>
        <translation>Número de nombres: %1</translation>
    </message>
    <message>
        <source>Number of aliases: %1</source>
        <translation>Número de alias: %1</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmMain</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Save as T&amp;ext</source>
        <translation>Guardar como &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Add Name</source>
        <translation>&amp;Añadir nombre</translation>
    </message>
    <message>
        <source>&amp;Delete Name</source>
        <translation>&amp;Eliminar nombre</translation>
    </message>
    <message>
        <source>&amp;Rename Name</source>
        <translation>Renombrar &amp;nombre</translation>
    </message>
    <message>
        <source>A&amp;dd Alias</source>
        <translation>Añadir a&amp;lias</translation>
    </message>
    <message>
        <source>De&amp;lete Alias</source>
        <translation>El&amp;iminar alias</translation>
    </message>
    <message>
        <source>Re&amp;name Alias</source>
        <translation>Ca&amp;mbiar alias</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Colores</translation>
    </message>
    <message>
        <source>&amp;Fields</source>
        <translation>C&amp;ampos</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Diseño</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;List Info</source>
        <translation>&amp;Información de la lista</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas de la versión</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de Quorlyn</translation>
    </message>
    <message>
        <source>Quorlyn %1</source>
        <translation>Quorlyn %1</translation>
    </message>
    <message>
        <source>Fields not saved</source>
        <translation>Campos sin guardar</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>The fields are not saved.</source>
        <translation>Los campos no están guardados.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>¿Guardarlos antes de cerrar?</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>R&amp;edo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Add the name in the Name box to the list</source>
        <translation>Añadir a la lista el nombre del cuadro Nombre</translation>
    </message>
    <message>
        <source>Delete the name in the Name box from the list</source>
        <translation>Eliminar de la lista el nombre del cuadro Nombre</translation>
    </message>
    <message>
        <source>Rename the name in the Name box</source>
        <translation>Renombrar el nombre del cuadro Nombre</translation>
    </message>
    <message>
        <source>Add the alias in the Alias&apos; box to the chosen name</source>
        <translation>Añadir al nombre elegido el alias del cuadro Alias</translation>
    </message>
    <message>
        <source>Delete the alias in the Alias&apos; box from the chosen name</source>
        <translation>Eliminar del nombre elegido el alias del cuadro Alias</translation>
    </message>
    <message>
        <source>Rename the alias in the Alias&apos; box</source>
        <translation>Renombrar el alias del cuadro Alias</translation>
    </message>
    <message>
        <source>Expor&amp;t...</source>
        <translation>&amp;Exportar...</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmNotes</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmOpen</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmPrint</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>      List Name</source>
        <translation>      Lista</translation>
    </message>
    <message>
        <source>      Name</source>
        <translation>      Nombre</translation>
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
        <translation>Elija un nombre nuevo...</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename Name</source>
        <translation>Renombrar nombre</translation>
    </message>
    <message>
        <source>Rename Alias</source>
        <translation>Renombrar alias</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmSaveAs</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>quorlyn::ui::frmSearch</name>
    <message>
        <source>Search results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Enter a word...</source>
        <translation>Palabra a buscar...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Ninguna coincidencia</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 coincidencias</translation>
    </message>
</context>
</TS>
