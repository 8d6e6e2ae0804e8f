<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pictures</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Over the clock, in capitals on a small disc: one short word.</extracomment>
        <translation>TEMPS</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>Over the player&apos;s count of moves, in capitals on a small disc.</extracomment>
        <translation>COUPS</translation>
    </message>
    <message>
        <source>COUNT</source>
        <extracomment>Over the score (won:lost), in capitals on a small disc.</extracomment>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>five in a row wins</source>
        <extracomment>The game&apos;s rule, one short line under the command buttons.</extracomment>
        <translation>cinq alignés gagnent</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Remettre le compteur à zéro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it begins with a byte-order mark, which the settings reader does not understand (format error)</source>
        <translation>le fichier commence par une marque d’ordre des octets, que le lecteur de réglages ne comprend pas (erreur de format)</translation>
    </message>
    <message>
        <source>line %1 holds a carriage return inside it (format error)</source>
        <translation>la ligne %1 contient un retour chariot (erreur de format)</translation>
    </message>
    <message>
        <source>line %1 is not valid UTF-8 text</source>
        <translation>la ligne %1 n’est pas du texte UTF-8 valide</translation>
    </message>
    <message>
        <source>line %1 is a comment (%2), which saving the file would drop</source>
        <translation>la ligne %1 est un commentaire (%2), que l’enregistrement du fichier supprimerait</translation>
    </message>
    <message>
        <source>line %1 starts a section %2; the game keeps its settings only in [General]</source>
        <translation>la ligne %1 ouvre une section %2&#xa0;; le jeu ne garde ses réglages que dans [General]</translation>
    </message>
    <message>
        <source>line %1 repeats the section [General]</source>
        <translation>la ligne %1 répète la section [General]</translation>
    </message>
    <message>
        <source>line %1 (%2) is not of the form name=value (format error)</source>
        <translation>la ligne %1 (%2) n’est pas de la forme nom=valeur (erreur de format)</translation>
    </message>
    <message>
        <source>line %1 (%2) sets %3 with blanks around the name, which saving the file would drop</source>
        <translation>la ligne %1 (%2) définit %3 avec des espaces autour du nom, que l’enregistrement du fichier supprimerait</translation>
    </message>
    <message>
        <source>line %1 (%2) has a name that the game does not write</source>
        <translation>la ligne %1 (%2) porte un nom que le jeu n’écrit pas</translation>
    </message>
    <message>
        <source>line %1 sets %2 before the section [General]</source>
        <translation>la ligne %1 définit %2 avant la section [General]</translation>
    </message>
    <message>
        <source>line %1 sets %2 a second time; saving the file would keep only one of them</source>
        <translation>la ligne %1 définit %2 une seconde fois&#xa0;; l’enregistrement du fichier n’en garderait qu’une</translation>
    </message>
    <message>
        <source>a whole number from 1 to 3 (REG_DWORD)</source>
        <extracomment>What a registry value should be, after &quot;it should be&quot;.</extracomment>
        <translation>un nombre entier de 1 à 3 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number of games from 0 to 2147483647 (REG_DWORD)</source>
        <translation>un nombre de parties de 0 à 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a whole number, 1 for yes or 0 for no (REG_DWORD)</source>
        <translation>un nombre entier, 1 pour oui ou 0 pour non (REG_DWORD)</translation>
    </message>
    <message>
        <source>a name, as text (REG_SZ)</source>
        <translation>un nom, sous forme de texte (REG_SZ)</translation>
    </message>
    <message>
        <source>a whole number of moves from 1 to 2147483647 (REG_DWORD)</source>
        <translation>un nombre de coups de 1 à 2147483647 (REG_DWORD)</translation>
    </message>
    <message>
        <source>a 64-bit number (REG_QWORD), %1</source>
        <translation>un nombre de 64 bits (REG_QWORD), %1</translation>
    </message>
    <message numerus="yes">
        <source>binary data (REG_BINARY) of %n bytes</source>
        <translation>
            <numerusform>des données binaires (REG_BINARY) de %n octet</numerusform>
            <numerusform>des données binaires (REG_BINARY) de %n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>a list of texts (REG_MULTI_SZ), %1</source>
        <extracomment>%1 the texts, each in quotes, separated by commas.</extracomment>
        <translation>une liste de textes (REG_MULTI_SZ), %1</translation>
    </message>
    <message>
        <source>a value without a type (REG_NONE)</source>
        <translation>une valeur sans type (REG_NONE)</translation>
    </message>
    <message>
        <source>a value of registry type %1</source>
        <translation>une valeur de type de registre %1</translation>
    </message>
    <message>
        <source>the text %1</source>
        <extracomment>What a setting holds, after &quot;but holds&quot;: %1 the text in quotes.</extracomment>
        <translation>le texte %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>le nombre %1</translation>
    </message>
    <message>
        <source>data that is neither a number nor text</source>
        <translation>des données qui ne sont ni un nombre ni du texte</translation>
    </message>
    <message>
        <source>%1 should be %2 but holds %3</source>
        <extracomment>One of the values in a list after &quot;have the wrong type:&quot; (joined by semicolons): %1 its name in quotes, %2 what it should be, %3 what it holds.</extracomment>
        <translation>%1 devrait contenir %2 mais contient %3</translation>
    </message>
    <message>
        <source>The settings %1 in %2 have the wrong type: %3.</source>
        <extracomment>%1 the names in quotes (&quot;A&quot;, &quot;B&quot; and &quot;C&quot;), %2 the registry key, %3 what each should be and holds.</extracomment>
        <translation>Les réglages %1 dans %2 ont un type incorrect&#xa0;: %3.</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (more than %n bytes) to be a settings file of this game</source>
        <translation>
            <numerusform>le fichier est trop grand (plus de %n octet) pour être un fichier de réglages de ce jeu</numerusform>
            <numerusform>le fichier est trop grand (plus de %n octets) pour être un fichier de réglages de ce jeu</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>c’est un lien vers %1, qui n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file (it is a pipe, a device or a socket)</source>
        <translation>ce n’est pas un fichier ordinaire (c’est un tube, un périphérique ou un socket)</translation>
    </message>
    <message numerus="yes">
        <source>it is too large (%n bytes, at most %1) to be a settings file of this game</source>
        <extracomment>%n the file&apos;s size, %1 the largest size the game reads.</extracomment>
        <translation>
            <numerusform>le fichier est trop grand (%n octet, au plus %1) pour être un fichier de réglages de ce jeu</numerusform>
            <numerusform>le fichier est trop grand (%n octets, au plus %1) pour être un fichier de réglages de ce jeu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n lines, more than the %1 a settings file of this game may have</source>
        <extracomment>%n the file&apos;s lines, %1 the most the game reads.</extracomment>
        <translation>
            <numerusform>le fichier a %n ligne, plus que les %1 permises pour un fichier de réglages de ce jeu</numerusform>
            <numerusform>le fichier a %n lignes, plus que les %1 permises pour un fichier de réglages de ce jeu</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 writes the value of %2 (%3) in a form that the game does not write; saving the file would change it</source>
        <extracomment>%1 the line&apos;s number, %2 the setting&apos;s name in quotes, %3 its value as written.</extracomment>
        <translation>la ligne %1 écrit la valeur de %2 (%3) sous une forme que le jeu n’écrit pas&#xa0;; l’enregistrement du fichier la modifierait</translation>
    </message>
    <message numerus="yes">
        <source>saving would make the file larger than the %n bytes that the game reads back</source>
        <translation>
            <numerusform>l’enregistrement rendrait le fichier plus grand que les %n octet que le jeu relit</numerusform>
            <numerusform>l’enregistrement rendrait le fichier plus grand que les %n octets que le jeu relit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>saving would give the file more than the %n lines that the game reads back</source>
        <translation>
            <numerusform>l’enregistrement donnerait au fichier plus que les %n ligne que le jeu relit</numerusform>
            <numerusform>l’enregistrement donnerait au fichier plus que les %n lignes que le jeu relit</numerusform>
        </translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: %3.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 why (a clause: &quot;the disk is full&quot;).</extracomment>
        <translation>Le réglage %1 ne peut pas être écrit dans %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written to %2: %3.</source>
        <translation>Les réglages %1 ne peuvent pas être écrits dans %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>Le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The registry key is left as it is.</source>
        <translation>La clé de registre reste telle quelle.</translation>
    </message>
    <message>
        <source>The game keeps the values and tries again at its next save.</source>
        <translation>Le jeu garde les valeurs et réessaiera au prochain enregistrement.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the file is corrected or removed and the game is started again.</source>
        <translation>Rien ne sera enregistré tant que le fichier n’aura pas été corrigé ou supprimé et le jeu redémarré.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the registry key is corrected or removed and the game is started again.</source>
        <translation>Rien ne sera enregistré tant que la clé de registre n’aura pas été corrigée ou supprimée et le jeu redémarré.</translation>
    </message>
    <message>
        <source>Nothing will be saved until the game is started again.</source>
        <translation>Rien ne sera enregistré tant que le jeu n’aura pas été redémarré.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.</source>
        <extracomment>%1 the file&apos;s or the key&apos;s path, %2 why (a clause: &quot;it is a folder, not a file&quot;).</extracomment>
        <translation>Le fichier de réglages %1 ne peut pas être utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be used: %2.</source>
        <translation>La clé de registre des réglages %1 ne peut pas être utilisée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <extracomment>What a setting should be, after &quot;it should be&quot;.</extracomment>
        <translation>un nombre entier de -2147483648 à 2147483647</translation>
    </message>
    <message>
        <source>a whole number (0 for no, any other for yes)</source>
        <translation>un nombre entier (0 pour non, tout autre pour oui)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>Le fichier de réglages %1 ne peut pas être complété par les réglages qui lui manquent&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be completed with the settings it lacks: %2.</source>
        <translation>La clé de registre des réglages %1 ne peut pas être complétée par les réglages qui lui manquent&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be created: %2.</source>
        <translation>Le fichier de réglages %1 ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2.</source>
        <translation>Le fichier de réglages %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The settings registry key %1 cannot be written: %2.</source>
        <translation>La clé de registre des réglages %1 ne peut pas être écrite&#xa0;: %2.</translation>
    </message>
    <message>
        <source>a list of texts %1</source>
        <translation>une liste de textes %1</translation>
    </message>
    <message>
        <source>the list %1</source>
        <translation>la liste %1</translation>
    </message>
    <message>
        <source>data that is not text</source>
        <translation>des données qui ne sont pas du texte</translation>
    </message>
    <message>
        <source>the registry key cannot be created or written</source>
        <translation>la clé de registre ne peut être ni créée ni écrite</translation>
    </message>
    <message>
        <source>the registry key cannot be read</source>
        <translation>la clé de registre ne peut pas être lue</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>permission to read it is denied</source>
        <translation>l’autorisation de le lire est refusée</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>le fichier dépasserait la taille permise par le système</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>le dossier %1 est sur un disque en lecture seule</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>le dossier %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>le fichier ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two of a list of setting names: %1 is one name or several separated by commas, %2 the last name.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>The setting %1 in %2 has the wrong type: it should be %3 but holds %4.</source>
        <extracomment>%1 the setting&apos;s name in quotes, %2 the settings file or registry key, %3 what the setting should be (for example &quot;a whole number from 1 to 3&quot;), %4 what it holds (for example &quot;the text &quot;abc&quot;&quot;).</extracomment>
        <translation>Le réglage %1 dans %2 a un type incorrect&#xa0;: il devrait contenir %3 mais contient %4.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a link, not a lock file</source>
        <extracomment>The reasons after &quot;only one copy of it runs:&quot;, clauses of their own; %1 the path.</extracomment>
        <translation>%1 est un lien, pas un fichier de verrou</translation>
    </message>
    <message>
        <source>%1 is a folder, not a lock file</source>
        <translation>%1 est un dossier, pas un fichier de verrou</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a lock file</source>
        <translation>%1 est un tube, un périphérique ou un socket, pas un fichier de verrou</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (permission denied)</source>
        <translation>le fichier de verrou %1 ne peut pas être créé (permission refusée)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be created (an error the system did not name)</source>
        <translation>le fichier de verrou %1 ne peut pas être créé (une erreur que le système n’a pas nommée)</translation>
    </message>
    <message>
        <source>Windows refused its lock (error %1)</source>
        <translation>Windows a refusé le verrou (erreur %1)</translation>
    </message>
    <message>
        <source>Quinarelle cannot make sure that only one copy of it runs: %1. It runs without that check, so a copy started while this one runs would run as well, on the same settings.</source>
        <extracomment>%1 why, a clause (&quot;its lock file ... cannot be created (permission denied)&quot;).</extracomment>
        <translation>Quinarelle ne peut pas s’assurer qu’un seul exemplaire du jeu est lancé&#xa0;: %1. Il fonctionne sans cette vérification&#xa0;; un exemplaire lancé pendant que celui-ci tourne fonctionnerait donc aussi, avec les mêmes réglages.</translation>
    </message>
    <message>
        <source>no private folder can be had for its lock (%1 cannot be made one)</source>
        <translation>aucun dossier privé ne peut être obtenu pour le verrou (%1 ne peut pas le devenir)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start new game ?</source>
        <translation>Nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>No program is set to open the help file !</source>
        <translation>Aucun programme n’est défini pour ouvrir le fichier d’aide&#xa0;!</translation>
    </message>
    <message>
        <source>Help file not found !</source>
        <translation>Fichier d’aide introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Close program ?</source>
        <translation>Quitter le jeu&#xa0;?</translation>
    </message>
    <message>
        <source>You lose !</source>
        <translation>Vous avez perdu&#xa0;!</translation>
    </message>
    <message>
        <source>You win !</source>
        <translation>Vous avez gagné&#xa0;!</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>New Game (Ctrl+N)</source>
        <translation>Nouvelle partie (Ctrl+N)</translation>
    </message>
    <message>
        <source>Options (Ctrl+,)</source>
        <translation>Options (Ctrl+,)</translation>
    </message>
    <message>
        <source>High Scores (Ctrl+H)</source>
        <translation>Meilleurs scores (Ctrl+H)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Aide (F1)</translation>
    </message>
    <message>
        <source>About (Ctrl+I)</source>
        <translation>À propos (Ctrl+I)</translation>
    </message>
    <message>
        <source>Exit (Ctrl+Q)</source>
        <translation>Quitter (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>your stone</source>
        <translation>votre pion</translation>
    </message>
    <message>
        <source>computer&apos;s stone</source>
        <translation>pion de l’ordinateur</translation>
    </message>
    <message>
        <source>no stones yet</source>
        <translation>aucun pion pour l’instant</translation>
    </message>
    <message>
        <source>en</source>
        <comment>language code of the help document Quinarelle.&lt;code&gt;.hlp</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>The help is a web page: a web browser opens it.</source>
        <translation>L’aide est une page web&#xa0;: un navigateur web l’ouvre.</translation>
    </message>
    <message>
        <source>New game, you move first</source>
        <translation>Nouvelle partie, vous commencez</translation>
    </message>
    <message>
        <source>New game; %1</source>
        <extracomment>The computer has placed the first stone: %1 that move (&quot;computer: column 10, row 10&quot;).</extracomment>
        <translation>Nouvelle partie&#xa0;; %1</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Caption of the score label: the games won (and lost).</extracomment>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Won %1, lost %2</source>
        <extracomment>The score label read out: %1 games won, %2 games lost.</extracomment>
        <translation>Victoires %1, défaites %2</translation>
    </message>
    <message>
        <source>Arrow keys: move; Enter: place a stone; L: last moves; T: time and score</source>
        <translation>Flèches&#xa0;: se déplacer&#xa0;; Entrée&#xa0;: poser un pion&#xa0;; L&#xa0;: derniers coups&#xa0;; T&#xa0;: temps et score</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The cursor&apos;s cell: %1 the cell (&quot;column 3, row 4&quot;), %2 what is on it (&quot;empty&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>you: %1; computer: %2</source>
        <extracomment>The last two moves: %1 the cell of the player&apos;s stone, %2 of the computer&apos;s.</extracomment>
        <translation>vous&#xa0;: %1&#xa0;; ordinateur&#xa0;: %2</translation>
    </message>
    <message>
        <source>you: %1</source>
        <extracomment>The player&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>vous&#xa0;: %1</translation>
    </message>
    <message>
        <source>computer: %1</source>
        <extracomment>The computer&apos;s last move: %1 its cell (&quot;column 3, row 4&quot;).</extracomment>
        <translation>ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The status read out: %1 the time, %2 the moves, %3 the score, each with its caption.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>You win: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>Vous gagnez&#xa0;: cinq alignés de %1 à %2</translation>
    </message>
    <message>
        <source>The computer wins: five in a row from %1 to %2</source>
        <extracomment>The end of a game: %1 and %2 the cells at either end of the five (&quot;column 3, row 4&quot;).</extracomment>
        <translation>L’ordinateur gagne&#xa0;: cinq alignés de %1 à %2</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source> Options</source>
        <translation> Options</translation>
    </message>
    <message>
        <source> Field  </source>
        <translation> Plateau  </translation>
    </message>
    <message>
        <source> Figures  </source>
        <translation> Pions  </translation>
    </message>
    <message>
        <source> Game started  </source>
        <translation> Qui commence  </translation>
    </message>
    <message>
        <source>Reset game counter</source>
        <translation>Remettre le compteur à zéro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset game counter ?</source>
        <translation>Remettre à zéro&#xa0;?</translation>
    </message>
    <message>
        <source>Apply these settings ?</source>
        <translation>Appliquer ces réglages&#xa0;?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Board 1</source>
        <translation>Plateau 1</translation>
    </message>
    <message>
        <source>Board 2</source>
        <translation>Plateau 2</translation>
    </message>
    <message>
        <source>Board 3</source>
        <translation>Plateau 3</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Pions</translation>
    </message>
    <message>
        <source>Stones 1</source>
        <translation>Pions 1</translation>
    </message>
    <message>
        <source>Stones 2</source>
        <translation>Pions 2</translation>
    </message>
    <message>
        <source>Stones 3</source>
        <translation>Pions 3</translation>
    </message>
    <message>
        <source>Who moves first</source>
        <translation>Qui commence</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>L’ordinateur</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <extracomment>An answer&apos;s place in its group: %1 the group (&quot;Board&quot;), %2 the answer&apos;s place, %3 the answers.</extracomment>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
</context>
<context>
    <name>TForm3a</name>
    <message>
        <source> Game result</source>
        <translation> Résultat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm3b</name>
    <message>
        <source>NoName</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source> High Scores</source>
        <translation> Meilleurs scores</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n moves</source>
        <extracomment>A row of the table read out: %1 the rank and name (&quot;1. Anna&quot;), %n the moves.</extracomment>
        <translation>
            <numerusform>%1, %n coup</numerusform>
            <numerusform>%1, %n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win in %n moves: a new record, rank %1 of %2.</source>
        <extracomment>%n the moves of the win, %1 its rank in the table, %2 the table&apos;s ranks.</extracomment>
        <translation>
            <numerusform>Vous gagnez en %n coup&#xa0;: un nouveau record, rang %1 sur %2.</numerusform>
            <numerusform>Vous gagnez en %n coups&#xa0;: un nouveau record, rang %1 sur %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source> About</source>
        <translation> À propos</translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation>Internet&#xa0;:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source> version </source>
        <translation> version </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm5a</name>
    <message>
        <source> Confirmation</source>
        <translation> Confirmation</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
</TS>
