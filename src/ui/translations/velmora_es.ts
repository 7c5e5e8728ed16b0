<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>DialogPictures</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>Left Pedal</source>
        <translation>Pedal izq.</translation>
    </message>
    <message>
        <source>Middle Pedal</source>
        <translation>Pedal central</translation>
    </message>
    <message>
        <source>Right Pedal</source>
        <translation>Pedal der.</translation>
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
        <translation>Pedal izq.</translation>
    </message>
    <message>
        <source>Middle pedal</source>
        <translation>Pedal central</translation>
    </message>
    <message>
        <source>Right pedal</source>
        <translation>Pedal derecho</translation>
    </message>
    <message>
        <source>left pedal</source>
        <translation>el pedal izquierdo</translation>
    </message>
    <message>
        <source>middle pedal</source>
        <translation>el pedal central</translation>
    </message>
    <message>
        <source>right pedal</source>
        <translation>el pedal derecho</translation>
    </message>
    <message>
        <source>jack 1</source>
        <translation>el jack 1</translation>
    </message>
    <message>
        <source>jack 2</source>
        <translation>el jack 2</translation>
    </message>
    <message>
        <source>jack 3</source>
        <translation>el jack 3</translation>
    </message>
    <message>
        <source>jack 4</source>
        <translation>el jack 4</translation>
    </message>
</context>
<context>
    <name>TActionCommands</name>
    <message>
        <source>Paste action</source>
        <translation>Pegar acción</translation>
    </message>
    <message>
        <source>The clipboard holds no action to paste: &quot;%1&quot;</source>
        <translation>El portapapeles no contiene ninguna acción para pegar: «%1»</translation>
    </message>
    <message>
        <source>The clipboard&apos;s text &quot;%1&quot; is not pasted: %2</source>
        <translation>El texto «%1» del portapapeles no se pega: %2</translation>
    </message>
    <message>
        <source>%1 commands</source>
        <translation>Órdenes de %1</translation>
    </message>
    <message>
        <source>Edit steps</source>
        <translation>Editar pasos</translation>
    </message>
    <message>
        <source>Copy action</source>
        <translation>Copiar acción</translation>
    </message>
    <message>
        <source>Swap with</source>
        <translation>Intercambiar con</translation>
    </message>
    <message>
        <source>Clear input</source>
        <translation>Vaciar entrada</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>TActionsPreview</name>
    <message>
        <source>*Differs</source>
        <translation>*Distinta</translation>
    </message>
    <message>
        <source>%1 differs from the editor</source>
        <translation>%1 difiere del editor</translation>
    </message>
    <message>
        <source>Not in it: keeps its own action</source>
        <translation>No incluida: conserva su propia acción</translation>
    </message>
</context>
<context>
    <name>TCommandRow</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change to the actions</source>
        <translation>Deshacer el último cambio de las acciones</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>Edit steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Edit the steps of %1&apos;s action in place (double-click a box for another input)</source>
        <translation>Editar en su sitio los pasos de la acción de %1 (doble clic en un cuadro para otra entrada)</translation>
    </message>
</context>
<context>
    <name>TEditAnnouncements</name>
    <message>
        <source>no action</source>
        <translation>ninguna acción</translation>
    </message>
    <message>
        <source>Editing %1, %2.</source>
        <translation>Editando %1, %2.</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <translation>Retirado: %1</translation>
    </message>
    <message>
        <source>No step left</source>
        <translation>No queda ningún paso</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 unchanged: %2</source>
        <translation>%1 sin cambios: %2</translation>
    </message>
</context>
<context>
    <name>TEditWayOut</name>
    <message>
        <source>While an input is edited every key is a step of its action; hold Escape for a second for Done, Cancel and the other commands of the edit.</source>
        <translation>Mientras se edita una entrada, cada tecla es un paso de su acción; mantenga Esc un segundo para Listo, Anular y las demás órdenes de la edición.</translation>
    </message>
    <message>
        <source>Commands of the edit</source>
        <translation>Órdenes de la edición</translation>
    </message>
</context>
<context>
    <name>TEditingPanel</name>
    <message>
        <source>SELECT SINGLE OR MULTIPLE THEN TYPE IN THE BOX OR SELECT SPECIAL ACTION</source>
        <translation>ELIJA ÚNICA O MÚLTIPLE, LUEGO ESCRIBA EN EL CUADRO O ELIJA UNA ACCIÓN ESPECIAL</translation>
    </message>
    <message>
        <source>Action being edited</source>
        <translation>Acción en edición</translation>
    </message>
    <message>
        <source>Single Action</source>
        <translation>Acción única</translation>
    </message>
    <message>
        <source>Multiple Actions (Macro)</source>
        <translation>Varias acciones (macro)</translation>
    </message>
    <message>
        <source>Special Actions</source>
        <translation>Especiales</translation>
    </message>
    <message>
        <source>Opens the menu of special actions</source>
        <translation>Abre el menú de acciones especiales</translation>
    </message>
    <message>
        <source>Keyboard layout hint</source>
        <translation>Aviso sobre la distribución del teclado</translation>
    </message>
    <message>
        <source>Recorded by position as %1 — on your keyboard layout this key types %2</source>
        <translation>Grabada por su posición como %1 – con su distribución de teclado esta tecla escribe %2</translation>
    </message>
    <message>
        <source>Recorded as %1; your layout types %2</source>
        <translation>Grabada como %1; su teclado escribe %2</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Atajos del escritorio</translation>
    </message>
    <message>
        <source>Your desktop keeps Super, Alt+Tab and its other shortcuts: pick them from Special Actions</source>
        <translation>Su escritorio se queda con Super, Alt+Tab y sus otros atajos: elíjalos en Especiales</translation>
    </message>
    <message>
        <source>The desktop does not hand its own shortcuts (Super, Alt+Tab, Print) to the editor, so they do not reach the action: Special Actions adds Alt + Tab and Windows combinations.</source>
        <translation>El escritorio no pasa sus propios atajos (Super, Alt+Tab, Impr) al editor, así que no llegan a la acción: Especiales añade Alt + Tab y combinaciones de Windows.</translation>
    </message>
    <message>
        <source>Type the keys or pick Special Actions, then Done or Cancel. Hold Escape a second for the edit&apos;s commands.</source>
        <translation>Pulse las teclas o elija Especiales y luego Listo o Anular. Mantenga Esc un segundo para los comandos.</translation>
    </message>
    <message>
        <source>A single action is one key without modifiers: the edit became a macro, which holds the modifier with the key.</source>
        <translation>Una acción simple es una tecla sin modificadores: la edición pasó a ser una macro, que mantiene el modificador con la tecla.</translation>
    </message>
    <message>
        <source>Now a macro, which can hold modifiers</source>
        <translation>Ahora una macro, con modificadores</translation>
    </message>
    <message>
        <source>Record pauses</source>
        <translation>Grabar pausas</translation>
    </message>
    <message>
        <source>While pressed, the time between two keys typed into a macro becomes a pause, to the nearest 0.125 s (at most 10 s; none under 0.125 s).</source>
        <translation>Mientras está pulsado, el tiempo entre dos teclas escritas en una macro se convierte en una pausa, redondeada a 0,125 s (como máximo 10 s; ninguna por debajo de 0,125 s).</translation>
    </message>
</context>
<context>
    <name>TFileBar</name>
    <message>
        <source>TO RE-PROGRAM CLICK ON A &quot;CONFIGURE&quot; BUTTON, THEN SELECT ACTION(S) AT RIGHT</source>
        <translation>PARA PROGRAMAR, PULSE «CONFIGURAR» Y ELIJA LA(S) ACCIÓN(ES) A LA DERECHA</translation>
    </message>
    <message>
        <source>Image below shows all possible inputs. Your product will have only some of the pedals or jacks shown below</source>
        <translation>La imagen muestra todas las entradas posibles. Su unidad solo tendrá algunos de estos pedales o tomas</translation>
    </message>
    <message>
        <source>Open another file</source>
        <translation>Abrir otro archivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>%1 (unit %2, one of %3 plugged in)</source>
        <translation>%1 (unidad %2, una de %3 conectadas)</translation>
    </message>
    <message>
        <source>[New file]</source>
        <translation>[Archivo nuevo]</translation>
    </message>
    <message>
        <source>%1 (unit removed)</source>
        <translation>%1 (unidad retirada)</translation>
    </message>
</context>
<context>
    <name>TFileDialogs</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>Pedal – Firmware version : %1</source>
        <translation>Pedal – Versión del firmware : %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrada</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Versión : %1</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Teléfono :</translation>
    </message>
    <message>
        <source>%1 (US only)</source>
        <translation>%1 (solo EE. UU.)</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>o %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TFormKeyPress</name>
    <message>
        <source>Earlier versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Test the pedals</source>
        <translation>Probar pedales</translation>
    </message>
    <message>
        <source>Show what the unit sends in play mode and which input sends it</source>
        <translation>Mostrar lo que envía la unidad en modo play y qué entrada lo envía</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Write to every unit</source>
        <translation>A cada unidad</translation>
    </message>
</context>
<context>
    <name>TFormSetups</name>
    <message>
        <source>it holds no input&apos;s line, such as [lpedal]&gt;[escape].</source>
        <translation>no contiene ninguna línea de entrada, como [lpedal]&gt;[escape].</translation>
    </message>
    <message>
        <source>line %1, %2: %3</source>
        <translation>línea %1, %2: %3</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (y %1 más)</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>in the selected setup</source>
        <translation>en el preajuste elegido</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Keep as setup…</source>
        <translation>Guardar como preajuste…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>This setup cannot be applied: %1</source>
        <translation>Este preajuste no se puede aplicar: %1</translation>
    </message>
    <message>
        <source>This setup cannot be read: %1</source>
        <translation>Este preajuste no se puede leer: %1</translation>
    </message>
    <message>
        <source>Keep as setup</source>
        <translation>Guardar como preajuste</translation>
    </message>
    <message>
        <source>Rename setup</source>
        <translation>Renombrar preajuste</translation>
    </message>
    <message>
        <source>Delete setup</source>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>Delete the setup &quot;%1&quot;?</source>
        <translation>¿Eliminar el preajuste «%1»?</translation>
    </message>
    <message>
        <source>The setup could not be deleted: %1</source>
        <translation>No se pudo eliminar el preajuste: %1</translation>
    </message>
    <message>
        <source>Export setup</source>
        <translation>Exportar preajuste</translation>
    </message>
    <message>
        <source>The setup could not be exported to %1: %2</source>
        <translation>No se pudo exportar el preajuste a %1: %2</translation>
    </message>
    <message>
        <source>Import setup</source>
        <translation>Importar preajuste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not imported as a setup: %2</source>
        <translation>«%1» no se importa como preajuste: %2</translation>
    </message>
    <message>
        <source>Setups to choose from</source>
        <translation>Preajustes para elegir</translation>
    </message>
</context>
<context>
    <name>TFormUnitChoice</name>
    <message>
        <source>Choose a unit</source>
        <translation>Elegir una unidad</translation>
    </message>
    <message>
        <source>Several units are plugged in. Which one do you want to edit?</source>
        <translation>Hay varias unidades conectadas. ¿Cuál quiere editar?</translation>
    </message>
    <message>
        <source>Units plugged in</source>
        <translation>Unidades conectadas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>firmware not found</source>
        <translation>firmware no encontrado</translation>
    </message>
</context>
<context>
    <name>TFormUnitsWritten</name>
    <message>
        <source>Write to every unit</source>
        <translation>Escribir en cada unidad</translation>
    </message>
    <message>
        <source>Written to %1 of %2 units. Switch each unit written to its play mode to use the new actions.</source>
        <translation>Escrito en %1 de %2 unidades. Pase cada unidad escrita a su modo play para usar las nuevas acciones.</translation>
    </message>
    <message>
        <source>Not written: it holds these actions already.</source>
        <translation>No escrito: ya contiene estas acciones.</translation>
    </message>
    <message>
        <source>Written.</source>
        <translation>Escrito.</translation>
    </message>
    <message>
        <source>Written: %1 changed.</source>
        <translation>Escrito: %1 cambiado.</translation>
    </message>
    <message>
        <source>Not written: its file was changed outside the editor since it was read.</source>
        <translation>No escrito: su archivo se cambió fuera del editor desde que se leyó.</translation>
    </message>
    <message>
        <source>Not written, its file is as it was: %1</source>
        <translation>No escrito, su archivo sigue igual: %1</translation>
    </message>
</context>
<context>
    <name>TFormUserDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
    <name>TFormVersions</name>
    <message>
        <source>Earlier versions</source>
        <translation>Versiones anteriores</translation>
    </message>
    <message>
        <source>in the selected version</source>
        <translation>en la versión elegida</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore the selected version</source>
        <translation>Restaurar la versión elegida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this file.</source>
        <translation>No se guardan versiones anteriores de este archivo.</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translation>Esta versión no se puede leer: %1</translation>
    </message>
    <message>
        <source>Versions kept, newest first</source>
        <translation>Versiones guardadas, la más reciente primero</translation>
    </message>
</context>
<context>
    <name>THelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The help file could not be opened: %1</source>
        <translation>No se pudo abrir el archivo de ayuda: %1</translation>
    </message>
    <message>
        <source>Help file not found!</source>
        <translation>¡No se encontró el archivo de ayuda!</translation>
    </message>
</context>
<context>
    <name>TInputRows</name>
    <message>
        <source>Picture of the unit</source>
        <translation>Imagen de la unidad</translation>
    </message>
    <message>
        <source>The unit&apos;s box with the USB cable. On its left side the sockets Jack 3 and Jack 4, on its right side Jack 1 and Jack 2; below it the left, middle and right pedal. Each input has a Configure button on the picture.</source>
        <translation>La caja de la unidad con el cable USB. A su izquierda las tomas Jack 3 y Jack 4, a su derecha Jack 1 y Jack 2; debajo, los pedales izquierdo, central y derecho. Cada entrada tiene un botón Configurar en la imagen.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Configure %1</source>
        <translation>Configurar %1</translation>
    </message>
    <message>
        <source>*Modified</source>
        <translation>*Modificado</translation>
    </message>
    <message>
        <source>%1 modified</source>
        <translation>%1 modificado</translation>
    </message>
    <message>
        <source>%1 action</source>
        <translation>Acción de %1</translation>
    </message>
    <message>
        <source>Space or Enter edits the steps; the menu key or Shift+F10 opens the commands</source>
        <translation>Espacio o Intro edita los pasos; la tecla de menú o Mayús+F10 abre las órdenes</translation>
    </message>
    <message>
        <source>Show more...</source>
        <translation>Mostrar más...</translation>
    </message>
    <message>
        <source>Show more of %1</source>
        <translation>Mostrar más de %1</translation>
    </message>
    <message>
        <source>Shows the whole action in its box</source>
        <translation>Muestra toda la acción en su cuadro</translation>
    </message>
</context>
<context>
    <name>TLiveFile</name>
    <message>
        <source>Show the earlier versions kept of this file</source>
        <translation>Mostrar las versiones anteriores guardadas de este archivo</translation>
    </message>
    <message>
        <source>Write the current actions to the pedals.txt of every unit plugged in</source>
        <translation>Escribir las acciones actuales en el pedals.txt de cada unidad conectada</translation>
    </message>
</context>
<context>
    <name>TPauseDialog</name>
    <message>
        <source>Delay</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Length of the pause in seconds</source>
        <translation>Duración de la pausa en segundos</translation>
    </message>
    <message>
        <source>Pause (0.125 s to 60 s):</source>
        <translation>Pausa (de 0,125 s a 60 s):</translation>
    </message>
    <message>
        <source>Steps: %1</source>
        <translation>Pasos: %1</translation>
    </message>
</context>
<context>
    <name>TPedalTester</name>
    <message>
        <source>The keys now reach the buttons: Tab moves between them, Space or Enter presses one. Escape goes back to the test.</source>
        <translation>Las teclas llegan ahora a los botones: Tab pasa de uno a otro, Espacio o Intro pulsa uno. Esc vuelve a la prueba.</translation>
    </message>
    <message>
        <source>While this window has the focus it takes every key, Tab and Enter too. Hold Escape for a second to reach Clear and Close with the keys.</source>
        <translation>Mientras esta ventana tiene el foco toma todas las teclas, también Tab e Intro. Mantenga Esc un segundo para llegar a Borrar y Cerrar con las teclas.</translation>
    </message>
    <message>
        <source>no input sends this</source>
        <translation>ninguna entrada envía esto</translation>
    </message>
    <message>
        <source>Test the pedals</source>
        <translation>Probar los pedales</translation>
    </message>
    <message>
        <source>Switch the unit to play mode and press a pedal.</source>
        <translation>Pase la unidad al modo play y pise un pedal.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Pedal presses</source>
        <translation>Pulsaciones de pedal</translation>
    </message>
    <message>
        <source>One row for each burst of keys and clicks: its time, its steps and the input that sends it. Mouse clicks here are taken as a pedal&apos;s clicks.</source>
        <translation>Una fila por cada ráfaga de teclas y clics: su hora, sus pasos y la entrada que la envía. Los clics del ratón aquí cuentan como clics de un pedal.</translation>
    </message>
    <message>
        <source>Clicks here are taken as a pedal&apos;s clicks.</source>
        <translation>Los clics aquí cuentan como clics de un pedal.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Key modification in progress, apply changes?</source>
        <translation>Modificación de teclas en curso, ¿aplicar los cambios?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Do you want to save changes to the pedal configuration file?</source>
        <translation>¿Quiere guardar los cambios en el archivo de configuración de los pedales?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Cannot open pedals.txt configuration file.
Create a new file?</source>
        <translation>No se puede abrir el archivo de configuración pedals.txt.
¿Crear un archivo nuevo?</translation>
    </message>
    <message>
        <source>%1 was changed outside the editor since it was loaded. Save over it?</source>
        <translation>%1 se cambió fuera del editor desde que se cargó. ¿Guardar encima?</translation>
    </message>
    <message>
        <source>Switch mode</source>
        <translation>Cambiar de modo</translation>
    </message>
    <message>
        <source>Switching the mode empties the action. Switch?</source>
        <translation>Cambiar de modo vacía la acción. ¿Cambiar?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were found. Restore them?</source>
        <translation>Se encontraron cambios sin guardar en %1 del %2. ¿Restaurarlos?</translation>
    </message>
    <message>
        <source>Load file</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <source>Error saving configuration file: %1</source>
        <translation>Error al guardar el archivo de configuración: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File is not valid: %1</source>
        <translation>El archivo no es válido: %1</translation>
    </message>
    <message>
        <source>File does not exist: %1</source>
        <translation>El archivo no existe: %1</translation>
    </message>
    <message>
        <source>SAVE DONE.

NOW CHANGE YOUR VM2 TO &apos;PLAY MODE&apos; TO IMPLEMENT CHANGES.</source>
        <translation>GUARDADO.

PASE AHORA SU VM2 AL &apos;PLAY MODE&apos; PARA APLICAR LOS CAMBIOS.</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versiones anteriores</translation>
    </message>
    <message>
        <source>No file is in use: there are no earlier versions to show.</source>
        <translation>No hay ningún archivo en uso: no hay versiones anteriores que mostrar.</translation>
    </message>
    <message>
        <source>Write to every unit</source>
        <translation>Escribir en cada unidad</translation>
    </message>
    <message>
        <source>No unit is plugged in: there is nothing to write to.</source>
        <translation>No hay ninguna unidad conectada: no hay dónde escribir.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: its unit is not plugged in. Plug the unit in again, then save.</source>
        <translation>%1 no se puede guardar: su unidad no está conectada. Vuelva a conectar la unidad y guarde.</translation>
    </message>
    <message>
        <source>These inputs&apos; lines could not be read whole: %1. Each line stays in the file as it is unless you change its input.</source>
        <translation>Las líneas de estas entradas no se pudieron leer completas: %1. Cada línea se queda en el archivo tal como está mientras no cambie su entrada.</translation>
    </message>
</context>
<context>
    <name>TSetupCommands</name>
    <message>
        <source>Apply, rename, delete, export and import setups (%1); %2 keeps the current actions as a setup</source>
        <translation>Aplicar, renombrar, eliminar, exportar e importar preajustes (%1); %2 guarda las acciones actuales como preajuste</translation>
    </message>
    <message>
        <source>Keep as setup</source>
        <translation>Guardar como preajuste</translation>
    </message>
</context>
<context>
    <name>TSetupNaming</name>
    <message>
        <source>A setup needs a name.</source>
        <translation>Un preajuste necesita un nombre.</translation>
    </message>
    <message>
        <source>A setup&apos;s name can have at most %1 characters.</source>
        <translation>El nombre de un preajuste puede tener como mucho %1 caracteres.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot hold / or \.</source>
        <translation>El nombre de un preajuste no puede contener / ni \.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot hold any of &lt; &gt; : &quot; | ? *.</source>
        <translation>El nombre de un preajuste no puede contener ninguno de &lt; &gt; : &quot; | ? *.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot hold control characters.</source>
        <translation>El nombre de un preajuste no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot begin or end with a dot or a space.</source>
        <translation>El nombre de un preajuste no puede empezar ni terminar con un punto o un espacio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names a device on Windows and cannot be a setup&apos;s name.</source>
        <translation>«%1» designa un dispositivo en Windows y no puede ser el nombre de un preajuste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a setup that comes with the program.</source>
        <translation>«%1» es el nombre de un preajuste que viene con el programa.</translation>
    </message>
    <message>
        <source>Name of the setup:</source>
        <translation>Nombre del preajuste:</translation>
    </message>
    <message>
        <source>Name of the setup</source>
        <translation>Nombre del preajuste</translation>
    </message>
    <message>
        <source>A setup named &quot;%1&quot; is kept already.</source>
        <translation>Ya existe un preajuste llamado «%1».</translation>
    </message>
    <message>
        <source>A setup named &quot;%1&quot; is kept already. Replace it?</source>
        <translation>Ya existe un preajuste llamado «%1». ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>The setup could not be kept: %1</source>
        <translation>No se pudo guardar el preajuste: %1</translation>
    </message>
    <message>
        <source>The setup could not be renamed: %1</source>
        <translation>No se pudo renombrar el preajuste: %1</translation>
    </message>
</context>
<context>
    <name>TShortcuts</name>
    <message>
        <source> or </source>
        <translation> o </translation>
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
        <translation>ACCIONES DEL RATÓN</translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Left Mouse Double Click</source>
        <translation>Doble clic izquierdo</translation>
    </message>
    <message>
        <source>Middle Mouse Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>EDITING TOOLS</source>
        <translation>EDICIÓN</translation>
    </message>
    <message>
        <source>Cut (Ctrl + x)</source>
        <translation>Cortar (Ctrl + x)</translation>
    </message>
    <message>
        <source>Copy (Ctrl + c)</source>
        <translation>Copiar (Ctrl + c)</translation>
    </message>
    <message>
        <source>Paste (Ctrl + v)</source>
        <translation>Pegar (Ctrl + v)</translation>
    </message>
    <message>
        <source>Select All (Ctrl + a)</source>
        <translation>Seleccionar todo (Ctrl + a)</translation>
    </message>
    <message>
        <source>Undo (Ctrl + z)</source>
        <translation>Deshacer (Ctrl + z)</translation>
    </message>
    <message>
        <source>MEDIA CONTROLS</source>
        <translation>CONTROLES MULTIMEDIA</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>COMMONLY USED SHORTCUTS</source>
        <translation>ATAJOS HABITUALES</translation>
    </message>
    <message>
        <source>Web Browser Forward (Alt + right)</source>
        <translation>Navegador: adelante (Alt + right)</translation>
    </message>
    <message>
        <source>Web Browser Back (Alt + left)</source>
        <translation>Navegador: atrás (Alt + left)</translation>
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
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Windows Combination (Win + _)</source>
        <translation>Combinación de Windows (Win + _)</translation>
    </message>
    <message>
        <source>PEDAL RESPONSE</source>
        <translation>RESPUESTA DEL PEDAL</translation>
    </message>
    <message>
        <source>Slow Output (speed1)</source>
        <translation>Salida lenta (speed1)</translation>
    </message>
    <message>
        <source>Default Output (speed3)</source>
        <translation>Salida normal (speed3)</translation>
    </message>
    <message>
        <source>Fast Output (speed5)</source>
        <translation>Salida rápida (speed5)</translation>
    </message>
    <message>
        <source>Short Delay (125ms)</source>
        <translation>Pausa corta (125ms)</translation>
    </message>
    <message>
        <source>Long Delay (500ms)</source>
        <translation>Pausa larga (500ms)</translation>
    </message>
    <message>
        <source>Different Press &amp;&amp; Release</source>
        <translation>Pulsar &amp;&amp; soltar por separado</translation>
    </message>
    <message>
        <source>Different Press &amp; Release</source>
        <translation>Pulsar &amp; soltar por separado</translation>
    </message>
    <message>
        <source>Add &quot;Different Press &amp;&amp; Release&quot; to current macro?</source>
        <translation>¿Añadir «Pulsar &amp;&amp; soltar por separado» a la macro actual?</translation>
    </message>
    <message>
        <source>Type text…</source>
        <translation>Escribir texto…</translation>
    </message>
    <message>
        <source>Delay…</source>
        <translation>Pausa…</translation>
    </message>
</context>
<context>
    <name>TTypeTextDialog</name>
    <message>
        <source>Type text</source>
        <translation>Escribir texto</translation>
    </message>
    <message>
        <source>The text is typed on this computer&apos;s keyboard layout.</source>
        <translation>El texto se escribe con la distribución del teclado de este equipo.</translation>
    </message>
    <message>
        <source>The text is typed on this computer&apos;s keyboard layout: %1.</source>
        <translation>El texto se escribe con la distribución del teclado de este equipo: %1.</translation>
    </message>
    <message>
        <source>Text to type</source>
        <translation>Texto que escribir</translation>
    </message>
    <message>
        <source>Add the steps</source>
        <translation>Añadir los pasos</translation>
    </message>
    <message>
        <source>This computer&apos;s keyboard layout could not be read.</source>
        <translation>No se pudo leer la distribución del teclado de este equipo.</translation>
    </message>
    <message>
        <source>The keyboard layout cannot type: %1</source>
        <translation>Esta distribución del teclado no puede escribir: %1</translation>
    </message>
    <message>
        <source>The keyboard layout types only with a dead key: %1</source>
        <translation>Esta distribución del teclado solo escribe con una tecla muerta: %1</translation>
    </message>
    <message>
        <source>Steps: %1</source>
        <translation>Pasos: %1</translation>
    </message>
    <message>
        <source>Nothing is added.</source>
        <translation>No se añade nada.</translation>
    </message>
</context>
</TS>
