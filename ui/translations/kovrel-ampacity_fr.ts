<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en">
<context>
    <name>Ampacity</name>
    <message>
        <source>CEC Ampacity Table 1</source>
        <extracomment>Window caption: copper in free air</extracomment>
        <translation>Courant admissible, tableau 1 du CCÉ</translation>
    </message>
    <message>
        <source>CEC Ampacity Table 2</source>
        <extracomment>Window caption: copper in raceway or cable</extracomment>
        <translation>Courant admissible, tableau 2 du CCÉ</translation>
    </message>
    <message>
        <source>CEC Ampacity Table 3</source>
        <extracomment>Window caption: aluminum in free air</extracomment>
        <translation>Courant admissible, tableau 3 du CCÉ</translation>
    </message>
    <message>
        <source>CEC Ampacity Table 4</source>
        <extracomment>Window caption: aluminum in raceway or cable</extracomment>
        <translation>Courant admissible, tableau 4 du CCÉ</translation>
    </message>
    <message>
        <source>For 30°C Ambient Temp.</source>
        <extracomment>Left group box; the table values hold for this ambient</extracomment>
        <translation>Pour temp. ambiante de 30&#xa0;°C</translation>
    </message>
    <message>
        <source>Correction factors</source>
        <extracomment>Right group box at start-up</extracomment>
        <translation>Facteurs de correction</translation>
    </message>
    <message>
        <source>Correction Factors</source>
        <extracomment>Right group box once no correction is in force</extracomment>
        <translation>Facteurs de correction</translation>
    </message>
    <message>
        <source>Table 5A applied</source>
        <translation>Tableau 5A appliqué</translation>
    </message>
    <message>
        <source>Table 5B applied</source>
        <translation>Tableau 5B appliqué</translation>
    </message>
    <message>
        <source>Table 5C applied</source>
        <translation>Tableau 5C appliqué</translation>
    </message>
    <message>
        <source>Tables 5A and 5B applied</source>
        <extracomment>Right group box, 155 px at most</extracomment>
        <translation>Tabl. 5A et 5B appliqués</translation>
    </message>
    <message>
        <source>Tables 5A and 5C applied</source>
        <extracomment>Right group box, 155 px at most</extracomment>
        <translation>Tabl. 5A et 5C appliqués</translation>
    </message>
    <message>
        <source>CU</source>
        <extracomment>Copper</extracomment>
        <translation>CU</translation>
    </message>
    <message>
        <source>AL</source>
        <extracomment>Aluminum</extracomment>
        <translation>AL</translation>
    </message>
    <message>
        <source>Raceway or&#xa0;Cable</source>
        <extracomment>Installation button, two lines of 60 px at most</extracomment>
        <translation>Canalis. ou&#xa0;câble</translation>
    </message>
    <message>
        <source>Free Air</source>
        <extracomment>Installation button</extracomment>
        <translation>À l&apos;air libre</translation>
    </message>
    <message>
        <source>Insulation 60°C</source>
        <extracomment>Insulation rating button</extracomment>
        <translation>Isolant 60&#xa0;°C</translation>
    </message>
    <message>
        <source>Insulation 75°C</source>
        <extracomment>Insulation rating button</extracomment>
        <translation>Isolant 75&#xa0;°C</translation>
    </message>
    <message>
        <source>Insulation 90°C</source>
        <extracomment>Insulation rating button</extracomment>
        <translation>Isolant 90&#xa0;°C</translation>
    </message>
    <message>
        <source>Ambient 30°C </source>
        <extracomment>Ambient button at start-up, with its trailing blank</extracomment>
        <translation>Ambiante 30&#xa0;°C </translation>
    </message>
    <message>
        <source>Ambient 30°C</source>
        <extracomment>Ambient button, two lines of 55 px at most</extracomment>
        <translation>Ambiante 30&#xa0;°C</translation>
    </message>
    <message>
        <source>Ambient 40°C</source>
        <extracomment>Ambient button, two lines of 55 px at most</extracomment>
        <translation>Ambiante 40&#xa0;°C</translation>
    </message>
    <message>
        <source>Ambient 45°C</source>
        <extracomment>Ambient button, two lines of 55 px at most</extracomment>
        <translation>Ambiante 45&#xa0;°C</translation>
    </message>
    <message>
        <source>Ambient 50°C</source>
        <extracomment>Ambient button, two lines of 55 px at most</extracomment>
        <translation>Ambiante 50&#xa0;°C</translation>
    </message>
    <message>
        <source>Ambient 55°C</source>
        <extracomment>Ambient button, two lines of 55 px at most</extracomment>
        <translation>Ambiante 55&#xa0;°C</translation>
    </message>
    <message>
        <source>Ambient 60°C</source>
        <extracomment>Ambient button, two lines of 55 px at most</extracomment>
        <translation>Ambiante 60&#xa0;°C</translation>
    </message>
    <message>
        <source>Ambient 70°C</source>
        <extracomment>Ambient button, two lines of 55 px at most</extracomment>
        <translation>Ambiante 70&#xa0;°C</translation>
    </message>
    <message>
        <source>Ambient 75°C</source>
        <extracomment>Ambient button, two lines of 55 px at most</extracomment>
        <translation>Ambiante 75&#xa0;°C</translation>
    </message>
    <message>
        <source>Ambient 80°C</source>
        <extracomment>Ambient button, two lines of 55 px at most</extracomment>
        <translation>Ambiante 80&#xa0;°C</translation>
    </message>
    <message>
        <source>Wires&#xa0;# 1-3</source>
        <extracomment>Conductors in raceway or cable, two lines of 49 px at most</extracomment>
        <translation>Fils&#xa0;: 1&#xa0;à&#xa0;3</translation>
    </message>
    <message>
        <source>Wires&#xa0;# 4-6</source>
        <extracomment>Conductors in raceway or cable, two lines of 49 px at most</extracomment>
        <translation>Fils&#xa0;: 4&#xa0;à&#xa0;6</translation>
    </message>
    <message>
        <source>Wires&#xa0;# 7-24</source>
        <extracomment>Conductors in raceway or cable, two lines of 49 px at most</extracomment>
        <translation>Fils&#xa0;: 7&#xa0;à&#xa0;24</translation>
    </message>
    <message>
        <source>Wires&#xa0;# 25-42</source>
        <extracomment>Conductors in raceway or cable, two lines of 49 px at most</extracomment>
        <translation>Fils&#xa0;: 25&#xa0;à&#xa0;42</translation>
    </message>
    <message>
        <source>Wires&#xa0;# over 43</source>
        <extracomment>Conductors in raceway or cable, two lines of 49 px at most</extracomment>
        <translation>Fils&#xa0;: 43&#xa0;et&#xa0;+</translation>
    </message>
    <message>
        <source>1 Wire</source>
        <extracomment>Conductors in free air</extracomment>
        <translation>1 fil</translation>
    </message>
    <message>
        <source>2 Wires</source>
        <translation>2 fils</translation>
    </message>
    <message>
        <source>3 Wires </source>
        <extracomment>With its trailing blank</extracomment>
        <translation>3 fils </translation>
    </message>
    <message>
        <source>4 Wires</source>
        <translation>4 fils</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Exit button, 32 px at most; also its accessible name</extracomment>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>A b o u t</source>
        <extracomment>About button, letter-spaced; two blanks between the words</extracomment>
        <translation>À  p r o p o s</translation>
    </message>
    <message>
        <source>.</source>
        <comment>decimal separator of the corrected ampacity</comment>
        <extracomment>The decimal separator of the corrected ampacity, as in =57,4 A (I × 0,82 × 1)</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>Conductor material</source>
        <extracomment>Accessible name</extracomment>
        <translation>Matériau du conducteur</translation>
    </message>
    <message>
        <source>Installation</source>
        <extracomment>Accessible name</extracomment>
        <translation>Mode d&apos;installation</translation>
    </message>
    <message>
        <source>Insulation rating</source>
        <extracomment>Accessible name</extracomment>
        <translation>Température nominale de l&apos;isolant</translation>
    </message>
    <message>
        <source>Ambient temperature</source>
        <extracomment>Accessible name</extracomment>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Number of conductors</source>
        <extracomment>Accessible name</extracomment>
        <translation>Nombre de conducteurs</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Accessible name</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Conductor size</source>
        <extracomment>Accessible name</extracomment>
        <translation>Calibre du conducteur</translation>
    </message>
    <message>
        <source>Allowable ampacity</source>
        <extracomment>Accessible name</extracomment>
        <translation>Courant admissible</translation>
    </message>
    <message>
        <source>Corrected ampacity</source>
        <extracomment>Accessible name</extracomment>
        <translation>Courant admissible corrigé</translation>
    </message>
    <message>
        <source>About Kovrel</source>
        <extracomment>Title of the About message</extracomment>
        <translation>À propos de Kovrel</translation>
    </message>
    <message>
        <source>The ampacities and correction factors shown here come from the 2002&#xa0;Canadian Electrical Code, Part I, Tables 1 to 4 and 5A to 5C. Where this program and the Code differ, the Code prevails.</source>
        <extracomment>First paragraph of the About message</extracomment>
        <translation>Les courants admissibles et les facteurs de correction affichés ici proviennent du Code canadien de l&apos;électricité, Première partie, édition&#xa0;2002, tableaux 1 à 4 et 5A à 5C. En cas de divergence entre ce programme et le Code, le Code prévaut.</translation>
    </message>
    <message>
        <source>Visit our web site at %1 to download more software.</source>
        <extracomment>%1 is the address of the web site</extracomment>
        <translation>Visitez notre site Web à l&apos;adresse %1 pour télécharger d&apos;autres logiciels.</translation>
    </message>
    <message>
        <source>This is free software under the MIT License, provided &quot;as is&quot;, without warranty of any kind.</source>
        <extracomment>Straight quotes, as in the English</extracomment>
        <translation>Ce logiciel est libre, sous licence MIT, fourni &quot;tel quel&quot;, sans garantie d&apos;aucune sorte.</translation>
    </message>
    <message>
        <source>Kovrel Ampacity is made by Kovrel.</source>
        <translation>Kovrel Ampacity est conçu par Kovrel.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The one button of the About message in the browser</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kovrel Ampacity</source>
        <extracomment>Name of the installed web app</extracomment>
        <translation>Kovrel Ampacity</translation>
    </message>
    <message>
        <source>Ampacity</source>
        <extracomment>Short name of the installed web app, under its icon</extracomment>
        <translation>Ampacité</translation>
    </message>
    <message>
        <source>A new version is ready — Reload</source>
        <extracomment>The web page&apos;s notice of a new version, on its button</extracomment>
        <translation>Une nouvelle version est prête — Recharger</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>The button that closes the notice of a new version</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>What a screen reader calls the button that closes the notice of a new version</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Kovrel Ampacity cannot start: its files could not be loaded, from this device or from the network. Open it once while online; after that it also works offline.</source>
        <extracomment>The web page, when it cannot start</extracomment>
        <translation>Kovrel Ampacity ne peut pas démarrer&#xa0;: ses fichiers n&apos;ont pu être chargés ni depuis cet appareil ni depuis le réseau. Ouvrez-le une fois en ligne; il fonctionnera ensuite hors ligne aussi.</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>The web page&apos;s button that tries to start it again</extracomment>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Beside the About message; %1 is the version number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Smallest size for a load…</source>
        <extracomment>Context menu entry that opens the load dialog</extracomment>
        <translation>Plus petit calibre pour une charge…</translation>
    </message>
    <message>
        <source>Smallest size for a load</source>
        <extracomment>Title of the load dialog</extracomment>
        <translation>Plus petit calibre pour une charge</translation>
    </message>
    <message>
        <source>Load (A)</source>
        <extracomment>Label of the load field, in amperes</extracomment>
        <translation>Charge (A)</translation>
    </message>
    <message>
        <source>Find size</source>
        <extracomment>Button beside the load field on the page</extracomment>
        <translation>Trouver le calibre</translation>
    </message>
    <message>
        <source>Size for the load</source>
        <extracomment>Name of the status that gives the size found</extracomment>
        <translation>Calibre pour la charge</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the load dialog</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Smallest size for %1 A: %2, which carries %3 A</source>
        <extracomment>%1 the load, %2 the size, %3 its corrected ampacity</extracomment>
        <translation>Plus petit calibre pour %1&#xa0;A&#xa0;: %2, qui admet %3&#xa0;A</translation>
    </message>
    <message>
        <source>No conductor in Table %1 carries %2 A at %3 with %4</source>
        <extracomment>%1 the table number, %2 the load, %3 the ambient step, %4 the conductor step</extracomment>
        <translation>Aucun conducteur du tableau %1 n&apos;admet %2&#xa0;A (%3, %4)</translation>
    </message>
    <message>
        <source>Type the load in amperes.</source>
        <extracomment>The load field was empty</extracomment>
        <translation>Tapez la charge en ampères.</translation>
    </message>
    <message>
        <source>That is not a load: type a number of amperes, such as %1.</source>
        <extracomment>%1 an example number</extracomment>
        <translation>Ce n&apos;est pas une charge&#xa0;: tapez un nombre d&apos;ampères, par exemple %1.</translation>
    </message>
    <message>
        <source>That number can be read two ways: type it without a thousands separator.</source>
        <extracomment>1,500 or 1.500</extracomment>
        <translation>Ce nombre peut se lire de deux façons&#xa0;: tapez-le sans séparateur de milliers.</translation>
    </message>
    <message>
        <source>The load must be more than 0 A.</source>
        <translation>La charge doit être supérieure à 0&#xa0;A.</translation>
    </message>
    <message>
        <source>The load must be at most %1 A.</source>
        <extracomment>%1 the largest load</extracomment>
        <translation>La charge doit être d&apos;au plus %1&#xa0;A.</translation>
    </message>
    <message>
        <source>Copy lookup</source>
        <extracomment>Context menu entry and page button: copies the record of the lookup</extracomment>
        <translation>Copier la consultation</translation>
    </message>
    <message>
        <source>Print lookup…</source>
        <extracomment>Context menu entry: prints the record of the lookup</extracomment>
        <translation>Imprimer la consultation…</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Page button: shares the record of the lookup</extracomment>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>Page button: prints the record of the lookup</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Lookup copied</source>
        <extracomment>Status after the record was copied</extracomment>
        <translation>Consultation copiée</translation>
    </message>
    <message>
        <source>The lookup could not be copied</source>
        <extracomment>Status when the browser refused the clipboard</extracomment>
        <translation>La consultation n&apos;a pas pu être copiée</translation>
    </message>
    <message>
        <source>The lookup could not be printed.</source>
        <extracomment>Message box when printing failed</extracomment>
        <translation>La consultation n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Lookup record</source>
        <extracomment>Name of the status about the record</extracomment>
        <translation>Fiche de la consultation</translation>
    </message>
    <message>
        <source>2002 Canadian Electrical Code, Part I</source>
        <extracomment>Record: the code edition</extracomment>
        <translation>Code canadien de l&apos;électricité, Première partie, édition&#xa0;2002</translation>
    </message>
    <message>
        <source>Table %1: %2</source>
        <extracomment>Record: %1 the table number, %2 what it covers</extracomment>
        <translation>Tableau %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>copper conductors in raceway or cable</source>
        <extracomment>Record: what Table 2 covers</extracomment>
        <translation>conducteurs en cuivre en canalisation ou câble</translation>
    </message>
    <message>
        <source>copper conductors in free air</source>
        <extracomment>Record: what Table 1 covers</extracomment>
        <translation>conducteurs en cuivre à l&apos;air libre</translation>
    </message>
    <message>
        <source>aluminum conductors in raceway or cable</source>
        <extracomment>Record: what Table 4 covers</extracomment>
        <translation>conducteurs en aluminium en canalisation ou câble</translation>
    </message>
    <message>
        <source>aluminum conductors in free air</source>
        <extracomment>Record: what Table 3 covers</extracomment>
        <translation>conducteurs en aluminium à l&apos;air libre</translation>
    </message>
    <message>
        <source>Insulation rated %1</source>
        <extracomment>Record: %1 the insulation rating</extracomment>
        <translation>Isolant de %1</translation>
    </message>
    <message>
        <source>60°C</source>
        <extracomment>Record: insulation rating</extracomment>
        <translation>60&#xa0;°C</translation>
    </message>
    <message>
        <source>75°C</source>
        <extracomment>Record: insulation rating</extracomment>
        <translation>75&#xa0;°C</translation>
    </message>
    <message>
        <source>90°C</source>
        <extracomment>Record: insulation rating</extracomment>
        <translation>90&#xa0;°C</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <extracomment>Record: the size</extracomment>
        <translation>Calibre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Size: none chosen</source>
        <extracomment>Record: no size chosen</extracomment>
        <translation>Calibre&#xa0;: aucun choisi</translation>
    </message>
    <message>
        <source>Allowable ampacity, Table %1: %2 A</source>
        <extracomment>Record: %1 the table number, %2 the ampacity</extracomment>
        <translation>Courant admissible, tableau %1&#xa0;: %2&#xa0;A</translation>
    </message>
    <message>
        <source>Ambient temperature, Table %1, %2: × %3</source>
        <extracomment>Record: %1 the table, %2 the step, %3 the factor</extracomment>
        <translation>Température ambiante, tableau %1, %2&#xa0;: × %3</translation>
    </message>
    <message>
        <source>Ambient temperature, Table %1, %2: not applied</source>
        <extracomment>Record: %1 the table, %2 the step</extracomment>
        <translation>Température ambiante, tableau %1, %2&#xa0;: non appliqué</translation>
    </message>
    <message>
        <source>Number of conductors, Table %1, %2: × %3</source>
        <extracomment>Record: %1 the table, %2 the step, %3 the factor</extracomment>
        <translation>Nombre de conducteurs, tableau %1, %2&#xa0;: × %3</translation>
    </message>
    <message>
        <source>Number of conductors, Table %1, %2: not applied</source>
        <extracomment>Record: %1 the table, %2 the step</extracomment>
        <translation>Nombre de conducteurs, tableau %1, %2&#xa0;: non appliqué</translation>
    </message>
    <message>
        <source>Corrected ampacity: %1</source>
        <extracomment>Record: %1 as the display writes it</extracomment>
        <translation>Courant admissible corrigé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open this lookup: %1</source>
        <extracomment>Record: %1 the link to the page</extracomment>
        <translation>Ouvrir cette consultation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Heading of the page&apos;s help</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Step through the conditions with the five buttons, and choose a size or an ampacity: the two lists follow each other. Type a load in Load (A) and press Enter or Find size for the smallest size that carries it under the conditions in force. For a run, give its one-way length, the voltage and the circuit as well: the size found then also keeps the voltage drop within the limit, figured from the conductors&apos; DC resistance at the insulation&apos;s rating, and the answer says which limit governs. 3 % is the usual limit for one circuit; you choose the limit. Copy lookup copies a record of the lookup to show the inspector, with its link; Share sends it, and Print prints it on one page.</source>
        <extracomment>The page&apos;s help</extracomment>
        <translation>Choisissez les conditions avec les cinq boutons, puis un calibre ou un courant admissible&#xa0;: les deux listes se suivent. Tapez une charge dans Charge (A) et appuyez sur Entrée ou sur Trouver le calibre pour le plus petit calibre qui l&apos;admet dans les conditions choisies. Pour un parcours, donnez aussi sa longueur (aller seulement), la tension et le circuit&#xa0;: le calibre trouvé garde alors aussi la chute de tension sous la limite, calculée d&apos;après la résistance en courant continu des conducteurs à la température nominale de l&apos;isolant, et la réponse dit quelle limite détermine le calibre. 3&#xa0;% est la limite habituelle pour un circuit&#xa0;; c&apos;est vous qui choisissez la limite. Copier la consultation copie une fiche de la consultation à montrer à l&apos;inspecteur, avec son lien&#xa0;; Partager l&apos;envoie, et Imprimer l&apos;imprime sur une page.</translation>
    </message>
    <message>
        <source>Length of the run</source>
        <extracomment>Label of the run&apos;s one-way length</extracomment>
        <translation>Longueur du parcours</translation>
    </message>
    <message>
        <source>Length unit</source>
        <extracomment>Label of the length&apos;s unit choice</extracomment>
        <translation>Unité de longueur</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>Unit: metres</extracomment>
        <translation>m</translation>
    </message>
    <message>
        <source>ft</source>
        <extracomment>Unit: feet</extracomment>
        <translation>pi</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <extracomment>Label of the circuit&apos;s nominal voltage field, in volts</extracomment>
        <translation>Tension (V)</translation>
    </message>
    <message>
        <source>Circuit</source>
        <extracomment>Label of the circuit choice</extracomment>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Single-phase or DC</source>
        <extracomment>Circuit: two conductors carry the current</extracomment>
        <translation>Monophasé ou c.c.</translation>
    </message>
    <message>
        <source>Three-phase</source>
        <extracomment>Circuit: three conductors share the current</extracomment>
        <translation>Triphasé</translation>
    </message>
    <message>
        <source>Drop limit (%)</source>
        <extracomment>Label of the voltage drop limit, in percent</extracomment>
        <translation>Chute maximale (%)</translation>
    </message>
    <message>
        <source>For %1 A, %2 %3 away at %4 V: %5, which carries %6 A. The load governs: the drop is %7 V (%8 %), from the DC resistance at %9 °C.</source>
        <extracomment>%1 the load, %2 %3 the length and unit, %4 the voltage, %5 the size, %6 what it carries, %7 %8 the drop in V and %, %9 the conductor&apos;s temperature</extracomment>
        <translation>Pour %1&#xa0;A, à %2&#xa0;%3 sous %4&#xa0;V&#xa0;: %5, qui admet %6&#xa0;A. La charge détermine le calibre&#xa0;: la chute est de %7&#xa0;V (%8&#xa0;%), d&apos;après la résistance en courant continu à %9&#xa0;°C.</translation>
    </message>
    <message>
        <source>For %1 A, %2 %3 away at %4 V: %5, because of the voltage drop: %6 V (%7 %), from the DC resistance at %8 °C. The load alone would take %9.</source>
        <extracomment>%1 the load, %2 %3 the length and unit, %4 the voltage, %5 the size, %6 %7 the drop in V and %, %8 the conductor&apos;s temperature, %9 the size for the load alone</extracomment>
        <translation>Pour %1&#xa0;A, à %2&#xa0;%3 sous %4&#xa0;V&#xa0;: %5, à cause de la chute de tension&#xa0;: %6&#xa0;V (%7&#xa0;%), d&apos;après la résistance en courant continu à %8&#xa0;°C. La charge seule demanderait %9.</translation>
    </message>
    <message>
        <source>No conductor in Table %1 keeps the drop for %2 A, %3 %4 away at %5 V within %6 %: at %7 it is %8 %, %9 % over the limit.</source>
        <extracomment>%1 the table, %2 the load, %3 %4 the length and unit, %5 the voltage, %6 the limit, %7 the largest size, %8 its drop in %, %9 how far over the limit</extracomment>
        <translation>Aucun conducteur du tableau %1 ne garde la chute pour %2&#xa0;A, à %3&#xa0;%4 sous %5&#xa0;V, sous %6&#xa0;%&#xa0;: en %7, elle est de %8&#xa0;%, soit %9&#xa0;% au-dessus de la limite.</translation>
    </message>
    <message>
        <source>On an AC circuit, the conductors&apos; reactance makes the real drop larger than this figure.</source>
        <extracomment>Note after a drop for a size above 4/0 AWG</extracomment>
        <translation>En courant alternatif, la réactance des conducteurs rend la chute réelle plus grande que ce chiffre.</translation>
    </message>
    <message>
        <source>That is not a length: type the run&apos;s one-way length, such as %1.</source>
        <extracomment>%1 an example length</extracomment>
        <translation>Ce n&apos;est pas une longueur&#xa0;: tapez la longueur du parcours, aller seulement, par exemple %1.</translation>
    </message>
    <message>
        <source>The length can be read two ways: type it without a thousands separator.</source>
        <translation>La longueur peut se lire de deux façons&#xa0;: tapez-la sans séparateur de milliers.</translation>
    </message>
    <message>
        <source>The length must be more than 0 %1.</source>
        <extracomment>%1 the unit chosen</extracomment>
        <translation>La longueur doit dépasser 0&#xa0;%1.</translation>
    </message>
    <message>
        <source>The length must be at most %1 %2.</source>
        <extracomment>%1 the longest length, %2 its unit</extracomment>
        <translation>La longueur doit être d&apos;au plus %1&#xa0;%2.</translation>
    </message>
    <message>
        <source>The length is typed in %1, but the unit chosen is %2: choose %1, or type the length without its unit.</source>
        <extracomment>%1 the unit typed, %2 the unit chosen</extracomment>
        <translation>La longueur est tapée en %1, mais l&apos;unité choisie est %2&#xa0;: choisissez %1, ou tapez la longueur sans son unité.</translation>
    </message>
    <message>
        <source>Type the circuit&apos;s voltage in volts.</source>
        <translation>Tapez la tension du circuit en volts.</translation>
    </message>
    <message>
        <source>That is not a voltage: type a number of volts, such as %1.</source>
        <extracomment>%1 an example voltage</extracomment>
        <translation>Ce n&apos;est pas une tension&#xa0;: tapez un nombre de volts, par exemple %1.</translation>
    </message>
    <message>
        <source>The voltage can be read two ways: type it without a thousands separator.</source>
        <translation>La tension peut se lire de deux façons&#xa0;: tapez-la sans séparateur de milliers.</translation>
    </message>
    <message>
        <source>The voltage must be from 1 to %1 V.</source>
        <extracomment>%1 the largest voltage</extracomment>
        <translation>La tension doit être de 1 à %1&#xa0;V.</translation>
    </message>
    <message>
        <source>That is not a drop limit: type a percentage, such as %1.</source>
        <extracomment>%1 an example limit</extracomment>
        <translation>Ce n&apos;est pas une chute maximale&#xa0;: tapez un pourcentage, par exemple %1.</translation>
    </message>
    <message>
        <source>The drop limit can be read two ways: type it without a thousands separator.</source>
        <translation>La chute maximale peut se lire de deux façons&#xa0;: tapez-la sans séparateur de milliers.</translation>
    </message>
    <message>
        <source>The drop limit must be more than 0 % and at most %1 %.</source>
        <extracomment>%1 the largest limit</extracomment>
        <translation>La chute maximale doit dépasser 0&#xa0;% et être d&apos;au plus %1&#xa0;%.</translation>
    </message>
    <message>
        <source>Run: %1 %2 one way, %3 V, %4, drop limit %5 %</source>
        <extracomment>Record: %1 %2 the length and unit, %3 the voltage, %4 the circuit, %5 the limit</extracomment>
        <translation>Parcours&#xa0;: %1&#xa0;%2 aller, %3&#xa0;V, %4, chute maximale %5&#xa0;%</translation>
    </message>
    <message>
        <source>Load: %1 A</source>
        <extracomment>Record: %1 the load</extracomment>
        <translation>Charge&#xa0;: %1&#xa0;A</translation>
    </message>
    <message>
        <source>DC resistance at %1 °C: %2 %3</source>
        <extracomment>Record: %1 the temperature, %2 the resistance, %3 its unit</extracomment>
        <translation>Résistance en courant continu à %1&#xa0;°C&#xa0;: %2&#xa0;%3</translation>
    </message>
    <message>
        <source>Ω/km</source>
        <extracomment>Ohms per kilometre</extracomment>
        <translation>Ω/km</translation>
    </message>
    <message>
        <source>Ω/1000 ft</source>
        <extracomment>Ohms per thousand feet</extracomment>
        <translation>Ω/1000&#xa0;pi</translation>
    </message>
    <message>
        <source>Voltage drop: %1 V (%2 %)</source>
        <extracomment>Record: %1 %2 the drop in V and %</extracomment>
        <translation>Chute de tension&#xa0;: %1&#xa0;V (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>Longest run within %1 %: %2 %3</source>
        <extracomment>Record: %1 the limit, %2 %3 the length and unit</extracomment>
        <translation>Parcours le plus long sous %1&#xa0;%&#xa0;: %2&#xa0;%3</translation>
    </message>
    <message>
        <source>Smallest size for the load and the run: %1; the load governs</source>
        <extracomment>Record: %1 the size</extracomment>
        <translation>Plus petit calibre pour la charge et le parcours&#xa0;: %1&#xa0;; la charge le détermine</translation>
    </message>
    <message>
        <source>Smallest size for the load and the run: %1, because of the voltage drop; the load alone would take %2</source>
        <extracomment>Record: %1 the size, %2 the size for the load alone</extracomment>
        <translation>Plus petit calibre pour la charge et le parcours&#xa0;: %1, à cause de la chute de tension&#xa0;; la charge seule demanderait %2</translation>
    </message>
    <message>
        <source>Smallest size for the load and the run: none in this table</source>
        <extracomment>Record</extracomment>
        <translation>Plus petit calibre pour la charge et le parcours&#xa0;: aucun dans ce tableau</translation>
    </message>
    <message>
        <source>The load is too long: type at most %1 characters.</source>
        <extracomment>%1 the most characters a field takes</extracomment>
        <translation>La charge est trop longue&#xa0;: tapez au plus %1&#xa0;caractères.</translation>
    </message>
    <message>
        <source>The length is too long: type at most %1 characters.</source>
        <extracomment>%1 the most characters a field takes</extracomment>
        <translation>La longueur est trop longue&#xa0;: tapez au plus %1&#xa0;caractères.</translation>
    </message>
    <message>
        <source>The voltage is too long: type at most %1 characters.</source>
        <extracomment>%1 the most characters a field takes</extracomment>
        <translation>La tension est trop longue&#xa0;: tapez au plus %1&#xa0;caractères.</translation>
    </message>
    <message>
        <source>The drop limit is too long: type at most %1 characters.</source>
        <extracomment>%1 the most characters a field takes</extracomment>
        <translation>La chute maximale est trop longue&#xa0;: tapez au plus %1&#xa0;caractères.</translation>
    </message>
    <message>
        <source>This link names no lookup this tool can open; the start is shown</source>
        <extracomment>Page status: the link opened could not be read, so the lookup shown is the start</extracomment>
        <translation>Ce lien ne désigne aucune consultation que cet outil puisse ouvrir&#xa0;; l&apos;état de départ est affiché</translation>
    </message>
    <message>
        <source>This link names a run this tool cannot read; the lookup is shown without it</source>
        <extracomment>Page status: the link&apos;s lookup opened, but not its run</extracomment>
        <translation>Ce lien désigne un parcours que cet outil ne peut pas lire&#xa0;; la consultation est affichée sans ce parcours</translation>
    </message>
    <message>
        <source>The lookup is still loading.</source>
        <extracomment>What the page prints when it is printed before it has loaded</extracomment>
        <translation>La consultation se charge encore.</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Schedule</extracomment>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Table ampacity (A)</source>
        <extracomment>Schedule</extracomment>
        <translation>Courant admissible du tableau (A)</translation>
    </message>
    <message>
        <source>Ambient factor</source>
        <extracomment>Schedule</extracomment>
        <translation>Facteur de température ambiante</translation>
    </message>
    <message>
        <source>Conductors factor</source>
        <extracomment>Schedule</extracomment>
        <translation>Facteur du nombre de conducteurs</translation>
    </message>
    <message>
        <source>Corrected ampacity (A)</source>
        <extracomment>Schedule</extracomment>
        <translation>Courant admissible corrigé (A)</translation>
    </message>
    <message>
        <source>Voltage drop (V)</source>
        <extracomment>Schedule</extracomment>
        <translation>Chute de tension (V)</translation>
    </message>
    <message>
        <source>Voltage drop (%)</source>
        <extracomment>Schedule</extracomment>
        <translation>Chute de tension (%)</translation>
    </message>
    <message>
        <source>Governing limit</source>
        <extracomment>Schedule</extracomment>
        <translation>Limite déterminante</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Schedule</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>load</source>
        <extracomment>Schedule</extracomment>
        <translation>charge</translation>
    </message>
    <message>
        <source>voltage drop</source>
        <extracomment>Schedule</extracomment>
        <translation>chute de tension</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;: vide</translation>
    </message>
    <message>
        <source>%1: not Cu or Al</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;: ni Cu ni Al</translation>
    </message>
    <message>
        <source>%1: not raceway or cable, or free air</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;: ni canalisation ou câble, ni air libre</translation>
    </message>
    <message>
        <source>%1: not 60, 75 or 90</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;: ni 60, ni 75, ni 90</translation>
    </message>
    <message>
        <source>%1: not a temperature in °C</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;: pas une température en&#xa0;°C</translation>
    </message>
    <message>
        <source>%1: above %2 °C, the last step of Table 5A for this insulation</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;: au-dessus de %2&#xa0;°C, le dernier échelon du tableau 5A pour cet isolant</translation>
    </message>
    <message>
        <source>%1: not a whole number of conductors</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;: pas un nombre entier de conducteurs</translation>
    </message>
    <message>
        <source>%1: more than the %3 conductors Table %2 covers</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;: plus que les %3&#xa0;conducteurs que couvre le tableau %2</translation>
    </message>
    <message>
        <source>%1: not m or ft</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;: ni m ni pi</translation>
    </message>
    <message>
        <source>%1: not single-phase, DC or three-phase</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;: ni monophasé, ni c.c., ni triphasé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>Schedule</extracomment>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a field is longer than %1 characters</source>
        <extracomment>Schedule</extracomment>
        <translation>un champ dépasse %1&#xa0;caractères</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;champs là où l&apos;en-tête en a %2</translation>
    </message>
    <message>
        <source>a quote opened on this row never closes</source>
        <extracomment>Schedule</extracomment>
        <translation>un guillemet ouvert sur cette ligne ne se ferme jamais</translation>
    </message>
    <message>
        <source>Line %1: the schedule is empty; its first line must name the columns.</source>
        <extracomment>Schedule</extracomment>
        <translation>Ligne %1&#xa0;: la liste est vide&#xa0;; sa première ligne doit nommer les colonnes.</translation>
    </message>
    <message>
        <source>Line %1: the header names no column for %2.</source>
        <extracomment>Schedule</extracomment>
        <translation>Ligne %1&#xa0;: l&apos;en-tête ne nomme aucune colonne pour %2.</translation>
    </message>
    <message>
        <source>Line %1: this is not a text file; save the schedule as CSV.</source>
        <extracomment>Schedule</extracomment>
        <translation>Ligne %1&#xa0;: ce n&apos;est pas un fichier texte&#xa0;; enregistrez la liste en CSV.</translation>
    </message>
    <message>
        <source>%1 circuits sized, %2 with errors</source>
        <extracomment>Schedule</extracomment>
        <translation>%1&#xa0;circuits dimensionnés, %2&#xa0;avec des erreurs</translation>
    </message>
    <message>
        <source>Schedule</source>
        <extracomment>Heading of the page&apos;s schedule section</extracomment>
        <translation>Liste de circuits</translation>
    </message>
    <message>
        <source>Open a CSV file of circuits with a header row, or drop one here: each row is sized as the lookup sizes one load. The file is read on this device and sent nowhere.</source>
        <extracomment>The page&apos;s schedule section: what it does with a file</extracomment>
        <translation>Ouvrez un fichier CSV de circuits avec une ligne d&apos;en-tête, ou déposez-le ici&#xa0;: chaque ligne est dimensionnée comme la consultation dimensionne une charge. Le fichier est lu sur cet appareil et n&apos;est envoyé nulle part.</translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <extracomment>Page button: chooses a CSV file of circuits</extracomment>
        <translation>Ouvrir une liste</translation>
    </message>
    <message>
        <source>Download results</source>
        <extracomment>Page button: saves the schedule&apos;s results as CSV</extracomment>
        <translation>Télécharger les résultats</translation>
    </message>
    <message>
        <source>Schedule summary</source>
        <extracomment>Name of the status that sums up the schedule</extracomment>
        <translation>Bilan de la liste</translation>
    </message>
    <message>
        <source>Schedule problem</source>
        <extracomment>Name of the status that says why a file cannot be read as a schedule</extracomment>
        <translation>Problème de la liste</translation>
    </message>
    <message>
        <source>Results for %1</source>
        <extracomment>Caption of the schedule&apos;s table; %1 the file&apos;s name</extracomment>
        <translation>Résultats pour %1</translation>
    </message>
    <message>
        <source>%1-sized.csv</source>
        <extracomment>Name of the file of results; %1 the name of the file opened. Letters without accents: a browser on a system without a UTF-8 locale renames a file whose name has others</extracomment>
        <translation>%1-calibres.csv</translation>
    </message>
    <message>
        <source>The first %1 of %2 rows are shown; Download results has them all.</source>
        <extracomment>Under the schedule&apos;s table when it shows only some rows</extracomment>
        <translation>Les %1&#xa0;premières lignes sur %2 sont affichées&#xa0;; Télécharger les résultats les donne toutes.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <extracomment>The page&apos;s schedule: the browser could not read the file chosen</extracomment>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Usage: %1 [--output FILE] FILE|-</source>
        <extracomment>The command line&apos;s usage; %1 the command&apos;s name</extracomment>
        <translation>Utilisation&#xa0;: %1 [--output FICHIER] FICHIER|-</translation>
    </message>
    <message>
        <source>Sizes every circuit of a schedule, a CSV file with a header row, as the lookup
sizes one load, and writes the schedule again with the results after its own
columns: to standard output, or to the file --output names. A FILE of -
reads standard input.

Columns, named in English or French, in any order: circuit, material (Cu or
Al), installation (raceway or cable, or free air), insulation (60, 75 or 90),
ambient (°C), conductors (how many carry current) and load (A); for a run,
length, unit (m or ft), voltage, circuit type (single-phase, DC or three-phase)
and drop limit (%). Other columns are carried through as they are.

Options:
  --output FILE  write the results to FILE, which must not be the input
  --help         show this help and exit
  --version      show the version and exit

Exit status: 0 when every row was sized; 1 when at least one row has an error
(every row is still written); 2 when the input cannot be read as a schedule,
or the command line is wrong.
</source>
        <extracomment>The command line&apos;s help, after its usage line; lines of at most 80 characters</extracomment>
        <translation>Dimensionne chaque circuit d&apos;une liste, un fichier CSV avec une ligne d&apos;en-tête,
comme la consultation dimensionne une charge, et réécrit la liste avec les
résultats après ses propres colonnes&#xa0;: sur la sortie standard, ou dans le
fichier que nomme --output. Un FICHIER «&#xa0;-&#xa0;» lit l&apos;entrée standard.

Colonnes, nommées en français ou en anglais, dans n&apos;importe quel ordre&#xa0;:
circuit, matériau (Cu ou Al), installation (canalisation ou câble, ou air
libre), isolant (60, 75 ou 90), ambiante (°C), conducteurs (combien portent
le courant) et charge (A)&#xa0;; pour un parcours, longueur, unité (m ou pi),
tension, type de circuit (monophasé, c.c. ou triphasé) et chute maximale (%).
Les autres colonnes sont reprises telles quelles.

Options&#xa0;:
  --output FICHIER  écrire les résultats dans FICHIER, qui ne doit pas être
                    l&apos;entrée
  --help            afficher cette aide et quitter
  --version         afficher la version et quitter

Code de sortie&#xa0;: 0 quand chaque ligne a été dimensionnée&#xa0;; 1 quand au moins
une ligne a une erreur (toutes les lignes sont tout de même écrites)&#xa0;; 2 quand
l&apos;entrée ne peut pas être lue comme une liste, ou que la ligne de commande est
fausse.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>The command line, after a usage error; %1 the command&apos;s name</extracomment>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>The command line: an option it does not know; %1 as typed</extracomment>
        <translation>option inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 needs the name of a file</source>
        <extracomment>The command line: an option given without its file; %1 the option</extracomment>
        <translation>%1 demande le nom d&apos;un fichier</translation>
    </message>
    <message>
        <source>no input: name a file, or - for standard input</source>
        <extracomment>The command line: no input named</extracomment>
        <translation>aucune entrée&#xa0;: nommez un fichier, ou «&#xa0;-&#xa0;» pour l&apos;entrée standard</translation>
    </message>
    <message>
        <source>one input at a time: %1 is one too many</source>
        <extracomment>The command line: a second input named; %1 as typed</extracomment>
        <translation>une entrée à la fois&#xa0;: %1 est de trop</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>The command line: %1 the file named</extracomment>
        <translation>%1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <source>%1: a folder, not a file</source>
        <extracomment>The command line: %1 the folder named</extracomment>
        <translation>%1&#xa0;: un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <extracomment>The command line: %1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1&#xa0;: lecture impossible (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be written (%2)</source>
        <extracomment>The command line: %1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1&#xa0;: écriture impossible (%2)</translation>
    </message>
    <message>
        <source>%1: this is the input; write the results to another file</source>
        <extracomment>The command line: %1 the output named, which is the input</extracomment>
        <translation>%1&#xa0;: c&apos;est l&apos;entrée&#xa0;; écrivez les résultats dans un autre fichier</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>The command line: the input, when it is read from standard input</extracomment>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>The command line: where the results go without --output</extracomment>
        <translation>sortie standard</translation>
    </message>
</context>
</TS>
