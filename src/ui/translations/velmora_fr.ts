<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>DialogPictures</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>Left Pedal</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Middle Pedal</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Right Pedal</source>
        <translation>Droite</translation>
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
        <translation>Pédale gauche</translation>
    </message>
    <message>
        <source>Middle pedal</source>
        <translation>Pédale centre</translation>
    </message>
    <message>
        <source>Right pedal</source>
        <translation>Pédale droite</translation>
    </message>
    <message>
        <source>left pedal</source>
        <translation>la pédale gauche</translation>
    </message>
    <message>
        <source>middle pedal</source>
        <translation>la pédale du milieu</translation>
    </message>
    <message>
        <source>right pedal</source>
        <translation>la pédale droite</translation>
    </message>
    <message>
        <source>jack 1</source>
        <translation>le jack 1</translation>
    </message>
    <message>
        <source>jack 2</source>
        <translation>le jack 2</translation>
    </message>
    <message>
        <source>jack 3</source>
        <translation>le jack 3</translation>
    </message>
    <message>
        <source>jack 4</source>
        <translation>le jack 4</translation>
    </message>
</context>
<context>
    <name>TActionCommands</name>
    <message>
        <source>Paste action</source>
        <translation>Coller l&apos;action</translation>
    </message>
    <message>
        <source>The clipboard holds no action to paste: &quot;%1&quot;</source>
        <translation>Le presse-papiers ne contient aucune action à coller : « %1 »</translation>
    </message>
    <message>
        <source>The clipboard&apos;s text &quot;%1&quot; is not pasted: %2</source>
        <translation>Le texte « %1 » du presse-papiers n&apos;est pas collé : %2</translation>
    </message>
    <message>
        <source>%1 commands</source>
        <translation>Commandes de %1</translation>
    </message>
    <message>
        <source>Edit steps</source>
        <translation>Modifier les étapes</translation>
    </message>
    <message>
        <source>Copy action</source>
        <translation>Copier l&apos;action</translation>
    </message>
    <message>
        <source>Swap with</source>
        <translation>Échanger avec</translation>
    </message>
    <message>
        <source>Clear input</source>
        <translation>Vider l&apos;entrée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>TActionsPreview</name>
    <message>
        <source>*Differs</source>
        <translation>*Différent</translation>
    </message>
    <message>
        <source>%1 differs from the editor</source>
        <translation>%1 diffère de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Not in it: keeps its own action</source>
        <translation>Absente : garde sa propre action</translation>
    </message>
</context>
<context>
    <name>TCommandRow</name>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Undo the last change to the actions</source>
        <translation>Défaire la dernière modification des actions</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Rétablir la dernière modification défaite</translation>
    </message>
    <message>
        <source>Edit steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Edit the steps of %1&apos;s action in place (double-click a box for another input)</source>
        <translation>Modifier sur place les étapes de l&apos;action de %1 (double-clic sur une zone pour une autre entrée)</translation>
    </message>
</context>
<context>
    <name>TEditAnnouncements</name>
    <message>
        <source>no action</source>
        <translation>aucune action</translation>
    </message>
    <message>
        <source>Editing %1, %2.</source>
        <translation>Modification de %1, %2.</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <translation>Retiré : %1</translation>
    </message>
    <message>
        <source>No step left</source>
        <translation>Plus aucune étape</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 unchanged: %2</source>
        <translation>%1 inchangé : %2</translation>
    </message>
</context>
<context>
    <name>TEditWayOut</name>
    <message>
        <source>While an input is edited every key is a step of its action; hold Escape for a second for Done, Cancel and the other commands of the edit.</source>
        <translation>Pendant la modification d&apos;une entrée, chaque touche est une étape de son action ; maintenez Échap une seconde pour Terminé, Annuler et les autres commandes de la modification.</translation>
    </message>
    <message>
        <source>Commands of the edit</source>
        <translation>Commandes de la modification</translation>
    </message>
</context>
<context>
    <name>TEditingPanel</name>
    <message>
        <source>SELECT SINGLE OR MULTIPLE THEN TYPE IN THE BOX OR SELECT SPECIAL ACTION</source>
        <translation>CHOISIR UNIQUE OU MULTIPLE, PUIS TAPER DANS LA ZONE OU CHOISIR UNE AUTRE ACTION</translation>
    </message>
    <message>
        <source>Action being edited</source>
        <translation>Action en cours de modification</translation>
    </message>
    <message>
        <source>Single Action</source>
        <translation>Action unique</translation>
    </message>
    <message>
        <source>Multiple Actions (Macro)</source>
        <translation>Actions multiples (macro)</translation>
    </message>
    <message>
        <source>Special Actions</source>
        <translation>Autres actions</translation>
    </message>
    <message>
        <source>Opens the menu of special actions</source>
        <translation>Ouvre le menu des actions spéciales</translation>
    </message>
    <message>
        <source>Keyboard layout hint</source>
        <translation>Indication sur la disposition du clavier</translation>
    </message>
    <message>
        <source>Recorded by position as %1 — on your keyboard layout this key types %2</source>
        <translation>Enregistrée par sa position comme %1 – avec votre disposition de clavier, cette touche tape %2</translation>
    </message>
    <message>
        <source>Recorded as %1; your layout types %2</source>
        <translation>Enregistrée comme %1 ; votre clavier tape %2</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arr.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Desktop shortcuts</source>
        <translation>Raccourcis du bureau</translation>
    </message>
    <message>
        <source>Your desktop keeps Super, Alt+Tab and its other shortcuts: pick them from Special Actions</source>
        <translation>Le bureau garde Super, Alt+Tab et ses autres raccourcis : prenez-les dans Autres actions</translation>
    </message>
    <message>
        <source>The desktop does not hand its own shortcuts (Super, Alt+Tab, Print) to the editor, so they do not reach the action: Special Actions adds Alt + Tab and Windows combinations.</source>
        <translation>Le bureau ne transmet pas ses propres raccourcis (Super, Alt+Tab, Impr) à l&apos;éditeur, ils n&apos;arrivent donc pas à l&apos;action : Autres actions ajoute Alt + Tab et les combinaisons Windows.</translation>
    </message>
    <message>
        <source>Type the keys or pick Special Actions, then Done or Cancel. Hold Escape a second for the edit&apos;s commands.</source>
        <translation>Tapez les touches ou prenez Autres actions, puis Terminé ou Annuler. Échap tenu une seconde : les commandes.</translation>
    </message>
    <message>
        <source>A single action is one key without modifiers: the edit became a macro, which holds the modifier with the key.</source>
        <translation>Une action simple est une touche sans modificateur : la modification est devenue une macro, qui tient le modificateur avec la touche.</translation>
    </message>
    <message>
        <source>Now a macro, which can hold modifiers</source>
        <translation>Passée en macro pour tenir la touche</translation>
    </message>
    <message>
        <source>Record pauses</source>
        <translation>Noter les pauses</translation>
    </message>
    <message>
        <source>While pressed, the time between two keys typed into a macro becomes a pause, to the nearest 0.125 s (at most 10 s; none under 0.125 s).</source>
        <translation>Tant qu&apos;il est enfoncé, le temps entre deux touches tapées dans une macro devient une pause, arrondie à 0,125 s près (10 s au plus ; aucune sous 0,125 s).</translation>
    </message>
</context>
<context>
    <name>TFileBar</name>
    <message>
        <source>TO RE-PROGRAM CLICK ON A &quot;CONFIGURE&quot; BUTTON, THEN SELECT ACTION(S) AT RIGHT</source>
        <translation>POUR PROGRAMMER, CLIQUEZ SUR « CONFIGURER », PUIS CHOISISSEZ À DROITE</translation>
    </message>
    <message>
        <source>Image below shows all possible inputs. Your product will have only some of the pedals or jacks shown below</source>
        <translation>L&apos;image montre toutes les entrées possibles. Votre boîtier n&apos;a que certaines des pédales ou prises montrées</translation>
    </message>
    <message>
        <source>Open another file</source>
        <translation>Ouvrir un autre fichier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enreg. sous</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>%1 (unit %2, one of %3 plugged in)</source>
        <translation>%1 (boîtier %2, un des %3 branchés)</translation>
    </message>
    <message>
        <source>[New file]</source>
        <translation>[Nouveau fichier]</translation>
    </message>
    <message>
        <source>%1 (unit removed)</source>
        <translation>%1 (boîtier retiré)</translation>
    </message>
</context>
<context>
    <name>TFileDialogs</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>Pedal – Firmware version : %1</source>
        <translation>Pédale – Version du micrologiciel : %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Tél. :</translation>
    </message>
    <message>
        <source>%1 (US only)</source>
        <translation>%1 (États-Unis)</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>ou %1</translation>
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
        <translation>Versions</translation>
    </message>
    <message>
        <source>Test the pedals</source>
        <translation>Tester les pédales</translation>
    </message>
    <message>
        <source>Show what the unit sends in play mode and which input sends it</source>
        <translation>Montrer ce que le boîtier envoie en mode play et quelle entrée l&apos;envoie</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Write to every unit</source>
        <translation>Tous les boîtiers</translation>
    </message>
</context>
<context>
    <name>TFormSetups</name>
    <message>
        <source>it holds no input&apos;s line, such as [lpedal]&gt;[escape].</source>
        <translation>il ne contient aucune ligne d&apos;entrée, comme [lpedal]&gt;[escape].</translation>
    </message>
    <message>
        <source>line %1, %2: %3</source>
        <translation>ligne %1, %2 : %3</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (et %1 de plus)</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>in the selected setup</source>
        <translation>dans le préréglage choisi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Keep as setup…</source>
        <translation>Garder comme préréglage…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Gardé dans %1</translation>
    </message>
    <message>
        <source>This setup cannot be applied: %1</source>
        <translation>Ce préréglage ne peut pas être appliqué : %1</translation>
    </message>
    <message>
        <source>This setup cannot be read: %1</source>
        <translation>Ce préréglage ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>Keep as setup</source>
        <translation>Garder comme préréglage</translation>
    </message>
    <message>
        <source>Rename setup</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Delete setup</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Delete the setup &quot;%1&quot;?</source>
        <translation>Supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>The setup could not be deleted: %1</source>
        <translation>Le préréglage n&apos;a pas pu être supprimé : %1</translation>
    </message>
    <message>
        <source>Export setup</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>The setup could not be exported to %1: %2</source>
        <translation>Le préréglage n&apos;a pas pu être exporté vers %1 : %2</translation>
    </message>
    <message>
        <source>Import setup</source>
        <translation>Importer un préréglage</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>« %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not imported as a setup: %2</source>
        <translation>« %1 » n&apos;est pas importé comme préréglage : %2</translation>
    </message>
    <message>
        <source>Setups to choose from</source>
        <translation>Préréglages au choix</translation>
    </message>
</context>
<context>
    <name>TFormUnitChoice</name>
    <message>
        <source>Choose a unit</source>
        <translation>Choisir un boîtier</translation>
    </message>
    <message>
        <source>Several units are plugged in. Which one do you want to edit?</source>
        <translation>Plusieurs boîtiers sont branchés. Lequel voulez-vous modifier ?</translation>
    </message>
    <message>
        <source>Units plugged in</source>
        <translation>Boîtiers branchés</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>micrologiciel %1</translation>
    </message>
    <message>
        <source>firmware not found</source>
        <translation>micrologiciel introuvable</translation>
    </message>
</context>
<context>
    <name>TFormUnitsWritten</name>
    <message>
        <source>Write to every unit</source>
        <translation>Écrire sur tous les boîtiers</translation>
    </message>
    <message>
        <source>Written to %1 of %2 units. Switch each unit written to its play mode to use the new actions.</source>
        <translation>Écrit sur %1 boîtier(s) sur %2. Passez chaque boîtier écrit en mode play pour utiliser les nouvelles actions.</translation>
    </message>
    <message>
        <source>Not written: it holds these actions already.</source>
        <translation>Non écrit : il contient déjà ces actions.</translation>
    </message>
    <message>
        <source>Written.</source>
        <translation>Écrit.</translation>
    </message>
    <message>
        <source>Written: %1 changed.</source>
        <translation>Écrit : %1 modifié.</translation>
    </message>
    <message>
        <source>Not written: its file was changed outside the editor since it was read.</source>
        <translation>Non écrit : son fichier a été modifié hors de l&apos;éditeur depuis sa lecture.</translation>
    </message>
    <message>
        <source>Not written, its file is as it was: %1</source>
        <translation>Non écrit, son fichier est inchangé : %1</translation>
    </message>
</context>
<context>
    <name>TFormUserDialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
    <name>TFormVersions</name>
    <message>
        <source>Earlier versions</source>
        <translation>Versions antérieures</translation>
    </message>
    <message>
        <source>in the selected version</source>
        <translation>dans la version choisie</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore the selected version</source>
        <translation>Restaurer la version choisie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this file.</source>
        <translation>Aucune version antérieure de ce fichier n&apos;est gardée.</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translation>Cette version ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>Versions kept, newest first</source>
        <translation>Versions conservées, la plus récente d&apos;abord</translation>
    </message>
</context>
<context>
    <name>THelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The help file could not be opened: %1</source>
        <translation>Le fichier d&apos;aide n&apos;a pas pu être ouvert : %1</translation>
    </message>
    <message>
        <source>Help file not found!</source>
        <translation>Fichier d&apos;aide introuvable !</translation>
    </message>
</context>
<context>
    <name>TInputRows</name>
    <message>
        <source>Picture of the unit</source>
        <translation>Image du boîtier</translation>
    </message>
    <message>
        <source>The unit&apos;s box with the USB cable. On its left side the sockets Jack 3 and Jack 4, on its right side Jack 1 and Jack 2; below it the left, middle and right pedal. Each input has a Configure button on the picture.</source>
        <translation>Le boîtier avec son câble USB. À gauche les prises Jack 3 et Jack 4, à droite Jack 1 et Jack 2 ; en dessous les pédales gauche, du milieu et droite. Chaque entrée a un bouton Configurer sur l&apos;image.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Configure %1</source>
        <translation>Configurer %1</translation>
    </message>
    <message>
        <source>*Modified</source>
        <translation>*Modifié</translation>
    </message>
    <message>
        <source>%1 modified</source>
        <translation>%1 modifié</translation>
    </message>
    <message>
        <source>%1 action</source>
        <translation>Action de %1</translation>
    </message>
    <message>
        <source>Space or Enter edits the steps; the menu key or Shift+F10 opens the commands</source>
        <translation>Espace ou Entrée modifie les étapes ; la touche Menu ou Maj+F10 ouvre les commandes</translation>
    </message>
    <message>
        <source>Show more...</source>
        <translation>Afficher plus...</translation>
    </message>
    <message>
        <source>Show more of %1</source>
        <translation>Afficher plus de %1</translation>
    </message>
    <message>
        <source>Shows the whole action in its box</source>
        <translation>Affiche toute l&apos;action dans sa case</translation>
    </message>
</context>
<context>
    <name>TLiveFile</name>
    <message>
        <source>Show the earlier versions kept of this file</source>
        <translation>Afficher les versions antérieures gardées de ce fichier</translation>
    </message>
    <message>
        <source>Write the current actions to the pedals.txt of every unit plugged in</source>
        <translation>Écrire les actions actuelles dans le pedals.txt de chaque boîtier branché</translation>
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
        <translation>Durée de la pause en secondes</translation>
    </message>
    <message>
        <source>Pause (0.125 s to 60 s):</source>
        <translation>Pause (0,125 s à 60 s) :</translation>
    </message>
    <message>
        <source>Steps: %1</source>
        <translation>Étapes : %1</translation>
    </message>
</context>
<context>
    <name>TPedalTester</name>
    <message>
        <source>The keys now reach the buttons: Tab moves between them, Space or Enter presses one. Escape goes back to the test.</source>
        <translation>Les touches vont maintenant aux boutons : Tab passe de l&apos;un à l&apos;autre, Espace ou Entrée en appuie un. Échap revient au test.</translation>
    </message>
    <message>
        <source>While this window has the focus it takes every key, Tab and Enter too. Hold Escape for a second to reach Clear and Close with the keys.</source>
        <translation>Tant que cette fenêtre a le focus, elle prend toutes les touches, Tab et Entrée aussi. Maintenez Échap une seconde pour atteindre Effacer et Fermer au clavier.</translation>
    </message>
    <message>
        <source>no input sends this</source>
        <translation>aucune entrée n&apos;envoie ceci</translation>
    </message>
    <message>
        <source>Test the pedals</source>
        <translation>Tester les pédales</translation>
    </message>
    <message>
        <source>Switch the unit to play mode and press a pedal.</source>
        <translation>Passez le boîtier en mode play et appuyez sur une pédale.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Pedal presses</source>
        <translation>Appuis de pédale</translation>
    </message>
    <message>
        <source>One row for each burst of keys and clicks: its time, its steps and the input that sends it. Mouse clicks here are taken as a pedal&apos;s clicks.</source>
        <translation>Une ligne par salve de touches et de clics : son heure, ses étapes et l&apos;entrée qui l&apos;envoie. Les clics de souris ici comptent comme ceux d&apos;une pédale.</translation>
    </message>
    <message>
        <source>Clicks here are taken as a pedal&apos;s clicks.</source>
        <translation>Les clics ici comptent comme ceux d&apos;une pédale.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>TSessionDialogs</name>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Key modification in progress, apply changes?</source>
        <translation>Modification de touches en cours, appliquer les modifications ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Do you want to save changes to the pedal configuration file?</source>
        <translation>Voulez-vous enregistrer les modifications du fichier de configuration des pédales ?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Cannot open pedals.txt configuration file.
Create a new file?</source>
        <translation>Impossible d&apos;ouvrir le fichier de configuration pedals.txt.
Créer un nouveau fichier ?</translation>
    </message>
    <message>
        <source>%1 was changed outside the editor since it was loaded. Save over it?</source>
        <translation>%1 a été modifié hors de l&apos;éditeur depuis son chargement. L&apos;écraser ?</translation>
    </message>
    <message>
        <source>Switch mode</source>
        <translation>Changer de mode</translation>
    </message>
    <message>
        <source>Switching the mode empties the action. Switch?</source>
        <translation>Changer de mode vide l&apos;action. Changer ?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were found. Restore them?</source>
        <translation>Des modifications non enregistrées de %1 du %2 ont été trouvées. Les restaurer ?</translation>
    </message>
    <message>
        <source>Load file</source>
        <translation>Charger le fichier</translation>
    </message>
    <message>
        <source>Error saving configuration file: %1</source>
        <translation>Erreur à l&apos;enregistrement du fichier de configuration : %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>File is not valid: %1</source>
        <translation>Fichier non valide : %1</translation>
    </message>
    <message>
        <source>File does not exist: %1</source>
        <translation>Le fichier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>SAVE DONE.

NOW CHANGE YOUR VM2 TO &apos;PLAY MODE&apos; TO IMPLEMENT CHANGES.</source>
        <translation>ENREGISTRÉ.

PASSEZ MAINTENANT VOTRE VM2 EN &apos;PLAY MODE&apos; POUR APPLIQUER LES MODIFICATIONS.</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versions antérieures</translation>
    </message>
    <message>
        <source>No file is in use: there are no earlier versions to show.</source>
        <translation>Aucun fichier en cours : il n&apos;y a pas de version antérieure à afficher.</translation>
    </message>
    <message>
        <source>Write to every unit</source>
        <translation>Écrire sur tous les boîtiers</translation>
    </message>
    <message>
        <source>No unit is plugged in: there is nothing to write to.</source>
        <translation>Aucun boîtier n&apos;est branché : il n&apos;y a rien où écrire.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: its unit is not plugged in. Plug the unit in again, then save.</source>
        <translation>%1 ne peut pas être enregistré : son boîtier n&apos;est pas branché. Rebranchez le boîtier, puis enregistrez.</translation>
    </message>
    <message>
        <source>These inputs&apos; lines could not be read whole: %1. Each line stays in the file as it is unless you change its input.</source>
        <translation>Les lignes de ces entrées n&apos;ont pas pu être lues en entier : %1. Chaque ligne reste dans le fichier telle quelle tant que vous ne modifiez pas son entrée.</translation>
    </message>
</context>
<context>
    <name>TSetupCommands</name>
    <message>
        <source>Apply, rename, delete, export and import setups (%1); %2 keeps the current actions as a setup</source>
        <translation>Appliquer, renommer, supprimer, exporter et importer des préréglages (%1) ; %2 garde les actions actuelles comme préréglage</translation>
    </message>
    <message>
        <source>Keep as setup</source>
        <translation>Garder comme préréglage</translation>
    </message>
</context>
<context>
    <name>TSetupNaming</name>
    <message>
        <source>A setup needs a name.</source>
        <translation>Un préréglage doit avoir un nom.</translation>
    </message>
    <message>
        <source>A setup&apos;s name can have at most %1 characters.</source>
        <translation>Le nom d&apos;un préréglage a au plus %1 caractères.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot hold / or \.</source>
        <translation>Le nom d&apos;un préréglage ne peut contenir ni / ni \.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot hold any of &lt; &gt; : &quot; | ? *.</source>
        <translation>Le nom d&apos;un préréglage ne peut contenir aucun de &lt; &gt; : &quot; | ? *.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot hold control characters.</source>
        <translation>Le nom d&apos;un préréglage ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A setup&apos;s name cannot begin or end with a dot or a space.</source>
        <translation>Le nom d&apos;un préréglage ne peut ni commencer ni finir par un point ou une espace.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names a device on Windows and cannot be a setup&apos;s name.</source>
        <translation>« %1 » désigne un périphérique sous Windows et ne peut pas nommer un préréglage.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a setup that comes with the program.</source>
        <translation>« %1 » est le nom d&apos;un préréglage fourni avec le programme.</translation>
    </message>
    <message>
        <source>Name of the setup:</source>
        <translation>Nom du préréglage :</translation>
    </message>
    <message>
        <source>Name of the setup</source>
        <translation>Nom du préréglage</translation>
    </message>
    <message>
        <source>A setup named &quot;%1&quot; is kept already.</source>
        <translation>Un préréglage nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>A setup named &quot;%1&quot; is kept already. Replace it?</source>
        <translation>Un préréglage nommé « %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>The setup could not be kept: %1</source>
        <translation>Le préréglage n&apos;a pas pu être gardé : %1</translation>
    </message>
    <message>
        <source>The setup could not be renamed: %1</source>
        <translation>Le préréglage n&apos;a pas pu être renommé : %1</translation>
    </message>
</context>
<context>
    <name>TShortcuts</name>
    <message>
        <source> or </source>
        <translation> ou </translation>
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
        <translation>ACTIONS DE LA SOURIS</translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Left Mouse Double Click</source>
        <translation>Double-clic gauche</translation>
    </message>
    <message>
        <source>Middle Mouse Click</source>
        <translation>Clic du milieu</translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>EDITING TOOLS</source>
        <translation>ÉDITION</translation>
    </message>
    <message>
        <source>Cut (Ctrl + x)</source>
        <translation>Couper (Ctrl + x)</translation>
    </message>
    <message>
        <source>Copy (Ctrl + c)</source>
        <translation>Copier (Ctrl + c)</translation>
    </message>
    <message>
        <source>Paste (Ctrl + v)</source>
        <translation>Coller (Ctrl + v)</translation>
    </message>
    <message>
        <source>Select All (Ctrl + a)</source>
        <translation>Tout sélectionner (Ctrl + a)</translation>
    </message>
    <message>
        <source>Undo (Ctrl + z)</source>
        <translation>Annuler (Ctrl + z)</translation>
    </message>
    <message>
        <source>MEDIA CONTROLS</source>
        <translation>COMMANDES MULTIMÉDIA</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume −</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>COMMONLY USED SHORTCUTS</source>
        <translation>RACCOURCIS COURANTS</translation>
    </message>
    <message>
        <source>Web Browser Forward (Alt + right)</source>
        <translation>Navigateur : suivant (Alt + right)</translation>
    </message>
    <message>
        <source>Web Browser Back (Alt + left)</source>
        <translation>Navigateur : précédent (Alt + left)</translation>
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
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Windows Combination (Win + _)</source>
        <translation>Combinaison Windows (Win + _)</translation>
    </message>
    <message>
        <source>PEDAL RESPONSE</source>
        <translation>RÉPONSE DE LA PÉDALE</translation>
    </message>
    <message>
        <source>Slow Output (speed1)</source>
        <translation>Sortie lente (speed1)</translation>
    </message>
    <message>
        <source>Default Output (speed3)</source>
        <translation>Sortie normale (speed3)</translation>
    </message>
    <message>
        <source>Fast Output (speed5)</source>
        <translation>Sortie rapide (speed5)</translation>
    </message>
    <message>
        <source>Short Delay (125ms)</source>
        <translation>Pause courte (125ms)</translation>
    </message>
    <message>
        <source>Long Delay (500ms)</source>
        <translation>Pause longue (500ms)</translation>
    </message>
    <message>
        <source>Different Press &amp;&amp; Release</source>
        <translation>Appui &amp;&amp; relâchement séparés</translation>
    </message>
    <message>
        <source>Different Press &amp; Release</source>
        <translation>Appui &amp; relâchement séparés</translation>
    </message>
    <message>
        <source>Add &quot;Different Press &amp;&amp; Release&quot; to current macro?</source>
        <translation>Ajouter « Appui &amp;&amp; relâchement séparés » à la macro en cours ?</translation>
    </message>
    <message>
        <source>Type text…</source>
        <translation>Saisir un texte…</translation>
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
        <translation>Saisir un texte</translation>
    </message>
    <message>
        <source>The text is typed on this computer&apos;s keyboard layout.</source>
        <translation>Le texte est tapé avec la disposition du clavier de cet ordinateur.</translation>
    </message>
    <message>
        <source>The text is typed on this computer&apos;s keyboard layout: %1.</source>
        <translation>Le texte est tapé avec la disposition du clavier de cet ordinateur : %1.</translation>
    </message>
    <message>
        <source>Text to type</source>
        <translation>Texte à taper</translation>
    </message>
    <message>
        <source>Add the steps</source>
        <translation>Ajouter les étapes</translation>
    </message>
    <message>
        <source>This computer&apos;s keyboard layout could not be read.</source>
        <translation>La disposition du clavier de cet ordinateur n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The keyboard layout cannot type: %1</source>
        <translation>Cette disposition du clavier ne peut pas taper : %1</translation>
    </message>
    <message>
        <source>The keyboard layout types only with a dead key: %1</source>
        <translation>Cette disposition du clavier ne tape qu&apos;avec une touche morte : %1</translation>
    </message>
    <message>
        <source>Steps: %1</source>
        <translation>Étapes : %1</translation>
    </message>
    <message>
        <source>Nothing is added.</source>
        <translation>Rien n&apos;est ajouté.</translation>
    </message>
</context>
</TS>
