<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
