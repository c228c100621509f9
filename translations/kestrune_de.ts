<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BetBox</name>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>ace of clubs</source>
        <translation>Kreuz-Ass</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>Kreuz-Zwei</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>Kreuz-Drei</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>Kreuz-Vier</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>Kreuz-Fünf</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>Kreuz-Sechs</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>Kreuz-Sieben</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>Kreuz-Acht</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>Kreuz-Neun</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>Kreuz-Zehn</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>Kreuz-Bube</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>Kreuz-Dame</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>Kreuz-König</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>Karo-Ass</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>Karo-Zwei</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>Karo-Drei</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>Karo-Vier</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>Karo-Fünf</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>Karo-Sechs</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>Karo-Sieben</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>Karo-Acht</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>Karo-Neun</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>Karo-Zehn</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>Karo-Bube</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>Karo-Dame</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>Karo-König</translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <translation>Herz-Ass</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>Herz-Zwei</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>Herz-Drei</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>Herz-Vier</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>Herz-Fünf</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>Herz-Sechs</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>Herz-Sieben</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>Herz-Acht</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>Herz-Neun</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>Herz-Zehn</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>Herz-Bube</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>Herz-Dame</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>Herz-König</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>Pik-Ass</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>Pik-Zwei</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>Pik-Drei</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>Pik-Vier</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>Pik-Fünf</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>Pik-Sechs</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>Pik-Sieben</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>Pik-Acht</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>Pik-Neun</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>Pik-Zehn</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>Pik-Bube</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>Pik-Dame</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>Pik-König</translation>
    </message>
    <message>
        <source>aqua and teal streaks of light</source>
        <translation>türkisfarbene und blaugrüne Lichtstreifen</translation>
    </message>
    <message>
        <source>red sand dune under a blue sky with a moon</source>
        <translation>rote Sanddüne unter blauem Himmel mit Mond</translation>
    </message>
    <message>
        <source>blue sky with white clouds</source>
        <translation>blauer Himmel mit weißen Wolken</translation>
    </message>
    <message>
        <source>green toy frog on orange</source>
        <translation>grüner Spielzeugfrosch auf Orange</translation>
    </message>
    <message>
        <source>beach with palm trees</source>
        <translation>Strand mit Palmen</translation>
    </message>
    <message>
        <source>orange, amber and yellow stripes</source>
        <translation>orangefarbene, bernsteinfarbene und gelbe Streifen</translation>
    </message>
    <message>
        <source>astronaut over the Earth</source>
        <translation>Astronaut über der Erde</translation>
    </message>
    <message>
        <source>magenta glow with pink lights</source>
        <translation>magentafarbenes Leuchten mit rosa Lichtern</translation>
    </message>
    <message>
        <source>mosaic of light-blue squares</source>
        <translation>Mosaik aus hellblauen Quadraten</translation>
    </message>
    <message>
        <source>red swirl on white</source>
        <translation>roter Wirbel auf Weiß</translation>
    </message>
    <message>
        <source>striped fish in blue water</source>
        <translation>gestreifter Fisch in blauem Wasser</translation>
    </message>
    <message>
        <source>pale green with gray-teal dots</source>
        <translation>blassgrün mit grautürkisfarbenen Tupfen</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>„%1“ konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>HandTexts</name>
    <message>
        <source>A</source>
        <extracomment>The ace in a card&apos;s short name, as in &quot;A♠&quot;.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <extracomment>The jack in a card&apos;s short name, as in &quot;J♠&quot;.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>Q</source>
        <extracomment>The queen in a card&apos;s short name, as in &quot;Q♠&quot;.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>The king in a card&apos;s short name, as in &quot;K♠&quot;.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>Cards and their points, e.g. &quot;9♦ K♠ 5♣ (18)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>won</source>
        <extracomment>A hand&apos;s result in the list of hands.</extracomment>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A move marked right (the best one) or wrong, e.g. &quot;Stop on 17 ✗&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>you stopped on %1 where another card was better</source>
        <extracomment>Part of a hand read by a screen reader: a wrong Stop.</extracomment>
        <translation>du hast bei %1 „Genug“ gewählt, obwohl noch eine Karte besser war</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins two wrong moves of one hand.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>every move was the best</source>
        <extracomment>Part of a hand read by a screen reader.</extracomment>
        <translation>jeder Zug war der beste</translation>
    </message>
    <message>
        <source>Hand %1, %2, bet %3: %4, %5</source>
        <extracomment>A hand read by a screen reader: its number, when, the bet, the moves, the result.</extracomment>
        <translation>Runde %1, %2, Einsatz %3: %4, %5</translation>
    </message>
    <message>
        <source>Hand %1, %2, bet %3: %4, %5, cost %6</source>
        <extracomment>A hand read by a screen reader: its number, when, the bet, the wrong moves, the result and what the wrong moves cost.</extracomment>
        <translation>Runde %1, %2, Einsatz %3: %4, %5, Kosten %6</translation>
    </message>
    <message>
        <source>Stop on %1</source>
        <extracomment>A Stop pressed on these points.</extracomment>
        <translation>Genug bei %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Genug</translation>
    </message>
    <message>
        <source>Stopped on %1 with %2</source>
        <extracomment>A decision read by a screen reader: the points and the cards then.</extracomment>
        <translation>Bei %1 mit %2 „Genug“ gewählt</translation>
    </message>
    <message>
        <source>%1: %2; the best move.</source>
        <extracomment>A decision read by a screen reader whose move was the best.</extracomment>
        <translation>%1: %2; der beste Zug.</translation>
    </message>
    <message>
        <source>another card was better</source>
        <translation>noch eine Karte war besser</translation>
    </message>
    <message>
        <source>stopping was better</source>
        <translation>„Genug“ war besser</translation>
    </message>
    <message>
        <source>%1: %2; %3, cost %4.</source>
        <extracomment>A decision read by a screen reader that was not the best move, with its cost.</extracomment>
        <translation>%1: %2; %3, Kosten %4.</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <extracomment>When a hand was settled, this year: a QDateTime format, e.g. &quot;5 Mar 14:03&quot;. d day, M month&apos;s number, MMM its short name, HH:mm the time. Write it as dates are written in your language.</extracomment>
        <translation>d. MMM HH:mm</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <translation>d. MMM yyyy HH:mm</translation>
    </message>
    <message>
        <source>you took another card on %1 where stopping was better</source>
        <extracomment>Part of a hand read by a screen reader: a wrong More card.</extracomment>
        <translation>du hast bei %1 noch eine Karte genommen, obwohl „Genug“ besser war</translation>
    </message>
    <message>
        <source>no choice to make</source>
        <extracomment>Part of a hand read by a screen reader: the first two cards made 20 or 21.</extracomment>
        <translation>keine Wahl</translation>
    </message>
    <message>
        <source>won %1 to %2</source>
        <translation>gewonnen mit %1 zu %2</translation>
    </message>
    <message>
        <source>lost %1 to %2</source>
        <extracomment>Part of a hand read by a screen reader: the player&apos;s points, then the computer&apos;s.</extracomment>
        <translation>verloren mit %1 zu %2</translation>
    </message>
    <message>
        <source>Another card on %1</source>
        <extracomment>A More card pressed on these points: the move another card.</extracomment>
        <translation>Noch eine Karte bei %1</translation>
    </message>
    <message>
        <source>Another card</source>
        <extracomment>The best move of a decision.</extracomment>
        <translation>Noch eine Karte</translation>
    </message>
    <message>
        <source>Took another card on %1 with %2</source>
        <translation>Bei %1 mit %2 noch eine Karte genommen</translation>
    </message>
    <message>
        <source>stopping had a %1 chance to win, another card %2</source>
        <extracomment>A decision read by a screen reader: each move&apos;s chance to win (not winnings), e.g. &quot;stopping had a 36.70% chance to win, another card 39.90%&quot;.</extracomment>
        <translation>Gewinnchance mit „Genug“ %1, mit noch einer Karte %2</translation>
    </message>
</context>
<context>
    <name>HistoryExportDialog</name>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The kind of file in the file dialog of Export history.</extracomment>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>Der Verlauf konnte nicht exportiert werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hand(s) written to %1, and their decisions to %2.</source>
        <extracomment>After Export history: how many hands were written, and the two files.</extracomment>
        <translation>
            <numerusform>%Ln Runde wurde in %1 gespeichert, ihre Entscheidungen in %2.</numerusform>
            <numerusform>%Ln Runden wurden in %1 gespeichert, ihre Entscheidungen in %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history cannot be saved in %1, so the hands you play now are not being recorded. The game itself goes on as usual.</source>
        <translation>Dein Rundenverlauf kann nicht in %1 gespeichert werden, daher werden die Runden, die du jetzt spielst, nicht aufgezeichnet. Die Partie selbst geht wie gewohnt weiter.</translation>
    </message>
    <message>
        <source>The file %1 belongs to another program, so your game history could not be kept in it. It was renamed %2 with its contents left as they were; a new history has been started.</source>
        <translation>Die Datei %1 gehört zu einem anderen Programm, daher kann dein Rundenverlauf nicht darin geführt werden. Sie wurde in %2 umbenannt, ihr Inhalt blieb unverändert; ein neuer Rundenverlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>Your game history in %1 was damaged and could not be read. It was renamed %2 with its contents left as they were; a new history has been started.</source>
        <translation>Dein Rundenverlauf in %1 war beschädigt und konnte nicht gelesen werden. Die Datei wurde in %2 umbenannt, ihr Inhalt blieb unverändert; ein neuer Rundenverlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>Your game history in %1 was made by a newer version of Kestrune. It is kept as it is, and the hands you play now are not being recorded.</source>
        <translation>Dein Rundenverlauf in %1 wurde von einer neueren Version von Kestrune angelegt. Er bleibt unverändert, und die Runden, die du jetzt spielst, werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>Your game history in %1 cannot be written to, so the hands you play now are not being recorded. The hands already kept can still be seen in Statistics.</source>
        <translation>In deinen Rundenverlauf in %1 kann nicht geschrieben werden, daher werden die Runden, die du jetzt spielst, nicht aufgezeichnet. Die bisher gespeicherten Runden sind weiter unter Statistik zu sehen.</translation>
    </message>
</context>
<context>
    <name>MistakeText</name>
    <message numerus="yes">
        <source>Stopping on %n had a %1 chance to win; another card had %2. Cost %3.</source>
        <extracomment>Said after a hand in which stopping was the wrong move. %1 and %2 are chances to win, not winnings: stopping&apos;s, then the better chance of another card; %3 is what stopping cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Genug bei %n Punkt: Gewinnchance %1, mit noch einer Karte %2. Kosten: %3.</numerusform>
            <numerusform>Genug bei %n Punkten: Gewinnchance %1, mit noch einer Karte %2. Kosten: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another card on %n had a %1 chance to win; stopping had %2. Cost %3.</source>
        <extracomment>Said after a hand in which another card was the wrong move. %1 and %2 are chances to win, not winnings: another card&apos;s, then the better chance of stopping; %3 is what the card cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Noch eine Karte bei %n Punkt: Gewinnchance %1, mit „Genug“ %2. Kosten: %3.</numerusform>
            <numerusform>Noch eine Karte bei %n Punkten: Gewinnchance %1, mit „Genug“ %2. Kosten: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoneyLineWords</name>
    <message>
        <source>Started with %1; no hand played yet.</source>
        <extracomment>A game&apos;s money line without a hand played yet.</extracomment>
        <translation>Am Anfang %1; noch keine Runde gespielt.</translation>
    </message>
    <message numerus="yes">
        <source>Started with %1, ended with %2 after %Ln hand(s).</source>
        <extracomment>A game&apos;s money line in words: the money at the start and at the end.</extracomment>
        <translation>
            <numerusform>Am Anfang %1, am Ende %2 nach %Ln Runde.</numerusform>
            <numerusform>Am Anfang %1, am Ende %2 nach %Ln Runden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lowest %1, at the start.</source>
        <extracomment>The least money of a game was the money it started with.</extracomment>
        <translation>Tiefststand: %1, am Anfang.</translation>
    </message>
    <message>
        <source>Lowest %1, after hand %2.</source>
        <extracomment>The least money of a game and the hand after which the player had it.</extracomment>
        <translation>Tiefststand: %1, nach Runde %2.</translation>
    </message>
    <message>
        <source>Highest %1, at the start.</source>
        <extracomment>The most money of a game was the money it started with.</extracomment>
        <translation>Höchststand: %1, am Anfang.</translation>
    </message>
    <message>
        <source>Highest %1, after hand %2.</source>
        <extracomment>The most money of a game and the hand after which the player had it.</extracomment>
        <translation>Höchststand: %1, nach Runde %2.</translation>
    </message>
</context>
<context>
    <name>NumberTexts</name>
    <message>
        <source>%1$</source>
        <extracomment>An amount of money: the number, then the dollar sign.</extracomment>
        <translation>%1&#xa0;$</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A chance in percent, e.g. &quot;72.0%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>OddsText</name>
    <message numerus="yes">
        <source>Stopping on %n wins %1 of hands</source>
        <extracomment>After a hand: the share of hands that stopping on these points wins.</extracomment>
        <translation>
            <numerusform>Mit „Genug“ bei %n Punkt gewinnst du %1 der Runden</numerusform>
            <numerusform>Mit „Genug“ bei %n Punkten gewinnst du %1 der Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop: %1 to win · Another card: %2 to win, %3 over 21</source>
        <extracomment>The odds while the player draws: the chance to win on Stop, the chance to win with another card (and best play after it), and the chance that another card goes over 21. It must stay short: one line of the table, 728 pixels.</extracomment>
        <translation>Gewinnchance: Genug %1, noch eine Karte %2 · %3 über 21</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Hands on the totals you most often get wrong: %1.</source>
        <extracomment>The totals a practice deals, e.g. &quot;15, 16 and 17&quot;.</extracomment>
        <translation>Runden mit den Punktzahlen, bei denen du dich am häufigsten irrst: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cards: %1. %n points: stop, or another card?</source>
        <extracomment>The hand of a practice: its cards, then its points and the question.</extracomment>
        <translation>
            <numerusform>Karten: %1. %n Punkt: Genug oder noch eine Karte?</numerusform>
            <numerusform>Karten: %1. %n Punkte: Genug oder noch eine Karte?</numerusform>
        </translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Falsch.</translation>
    </message>
    <message>
        <source>Right answers: %1 of %2. In a row: %3 of %4.</source>
        <translation>Richtige Antworten: %1 von %2. In Folge: %3 von %4.</translation>
    </message>
    <message>
        <source>Ten right in a row: practice done. Right answers: %1 of %2.</source>
        <translation>Zehn Richtige in Folge: Training geschafft. Richtige Antworten: %1 von %2.</translation>
    </message>
    <message>
        <source>Practice ended. Right answers: %1 of %2.</source>
        <translation>Training beendet. Richtige Antworten: %1 von %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, %1 right (%2)</source>
        <extracomment>Practice answers kept, shown apart from the games: &quot;45 answers, 38 right (84.4%)&quot;.</extracomment>
        <translation>
            <numerusform>%n Antwort, %1 richtig (%2)</numerusform>
            <numerusform>%n Antworten, %1 richtig (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No mistakes recorded yet: hands on 14 to 17 points, where stopping looks safe.</source>
        <extracomment>Practice with no mistakes kept to go by.</extracomment>
        <translation>Noch keine Fehler gespeichert: Runden mit 14 bis 17 Punkten, wo „Genug“ sicher wirkt.</translation>
    </message>
    <message numerus="yes">
        <source>On %n points stopping has a %1 chance to win, another card %2.</source>
        <extracomment>Both chances to win of a practice hand (chances, not winnings), e.g. &quot;On 15 points stopping has a 36.7% chance to win, another card 41.2%.&quot;</extracomment>
        <translation>
            <numerusform>Bei %n Punkt: Gewinnchance mit „Genug“ %1, mit noch einer Karte %2.</numerusform>
            <numerusform>Bei %n Punkten: Gewinnchance mit „Genug“ %1, mit noch einer Karte %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No practice yet: Game &gt; Practice deals hands on the totals you most often get wrong.</source>
        <extracomment>In Statistics, before any practice: where to find it. A menu path is written with &quot;&gt;&quot; between its items, as the game&apos;s guide writes it.</extracomment>
        <translation>Noch kein Training: Unter Spiel &gt; Training übst du die Punktzahlen, bei denen du dich am häufigsten irrst.</translation>
    </message>
</context>
<context>
    <name>ProgressWords</name>
    <message>
        <source>One game so far: %1 of your decisions were the best move, at a cost of %2.</source>
        <extracomment>Progress with a single game played: its share of best moves and their cost.</extracomment>
        <translation>Bisher eine Partie: %1 deiner Entscheidungen waren der beste Zug, Kosten %2.</translation>
    </message>
    <message>
        <source>Best moves by blocks of %5 hands: %1 in the first, %2 in the last, best %3 in block %4.</source>
        <extracomment>%5 is how many hands a block holds: 100, or 1,000 in a long history.</extracomment>
        <translation>Beste Züge in Blöcken zu %5 Runden: %1 im ersten, %2 im letzten, am besten %3 in Block %4.</translation>
    </message>
    <message>
        <source>Best moves by game: %1 in the first, %2 in the last, best %3 in game %4.</source>
        <translation>Beste Züge je Partie: %1 in der ersten, %2 in der letzten, am besten %3 in Partie %4.</translation>
    </message>
    <message>
        <source>Cost %1 in the first, %2 in the last.</source>
        <translation>Kosten: zuerst %1, zuletzt %2.</translation>
    </message>
    <message>
        <source>You are getting better.</source>
        <translation>Du wirst besser.</translation>
    </message>
    <message>
        <source>You are getting worse.</source>
        <translation>Du wirst schlechter.</translation>
    </message>
    <message>
        <source>You are holding steady.</source>
        <translation>Du hältst dein Niveau.</translation>
    </message>
</context>
<context>
    <name>SpokenTable</name>
    <message>
        <source>%1, %2 to %3.</source>
        <extracomment>The result with the player&apos;s points and the computer&apos;s, e.g. &quot;You WIN, 20 against 19.&quot;</extracomment>
        <translation>%1: %2 zu %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A hand as it comes on the table: whose it is, then its cards, e.g. &quot;Your hand: five of diamonds, two of diamonds.&quot;</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>StatisticsTexts</name>
    <message numerus="yes">
        <source>%n hand(s)</source>
        <extracomment>A number of hands: a streak of won or lost hands, or the hands of a game.</extracomment>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln decision(s)</source>
        <extracomment>The share of the player&apos;s decisions that were the best move, e.g. &quot;87.5% of 240 decisions&quot;.</extracomment>
        <translation>
            <numerusform>%1 von %Ln Entscheidung</numerusform>
            <numerusform>%1 von %Ln Entscheidungen</numerusform>
        </translation>
    </message>
    <message>
        <source>none, every move was the best</source>
        <extracomment>Where the player most often left the best move: nowhere.</extracomment>
        <translation>keiner, jeder Zug war der beste</translation>
    </message>
    <message numerus="yes">
        <source>You have played %Ln hand(s).</source>
        <extracomment>Read by a screen reader as the statistics window opens.</extracomment>
        <translation>
            <numerusform>Du hast %Ln Runde gespielt.</numerusform>
            <numerusform>Du hast %Ln Runden gespielt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of your decisions were the best move.</source>
        <extracomment>Read by a screen reader as the statistics window opens, after the hands played.</extracomment>
        <translation>%1 deiner Entscheidungen waren der beste Zug.</translation>
    </message>
    <message>
        <source>No hands have been played yet.</source>
        <translation>Es wurde noch keine Runde gespielt.</translation>
    </message>
    <message>
        <source>No decisions have been recorded yet.</source>
        <translation>Es wurde noch keine Entscheidung aufgezeichnet.</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>In place of the best money a finished game ended with.</extracomment>
        <translation>noch keines</translation>
    </message>
    <message>
        <source>Current game, %1, %2</source>
        <extracomment>The game in play in the list of games: the player&apos;s name and money.</extracomment>
        <translation>Laufende Partie, %1, %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A finished game in the list of games: when it started, the player&apos;s name and the money it ended with.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2, %3, unfinished</source>
        <extracomment>A game in the list of games that was not ended through Finish game: when it started, the player&apos;s name and the money after its last hand.</extracomment>
        <translation>%1, %2, %3, offen</translation>
    </message>
    <message numerus="yes">
        <source>stop on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: Stop on these points when another card was better, e.g. &quot;stop on 14–17, 23 times&quot;.</extracomment>
        <translation>
            <numerusform>Genug bei %1, %Ln-mal</numerusform>
            <numerusform>Genug bei %1, %Ln-mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stop on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>Genug bei %1–%2, %Ln-mal</numerusform>
            <numerusform>Genug bei %1–%2, %Ln-mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: another card on these points when stopping was better, e.g. &quot;another card on 18–19, 2 times&quot;.</extracomment>
        <translation>
            <numerusform>noch eine Karte bei %1, %Ln-mal</numerusform>
            <numerusform>noch eine Karte bei %1, %Ln-mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>noch eine Karte bei %1–%2, %Ln-mal</numerusform>
            <numerusform>noch eine Karte bei %1–%2, %Ln-mal</numerusform>
        </translation>
    </message>
    <message>
        <source>Your hand history could not be read.</source>
        <translation>Dein Rundenverlauf konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über Kestrune</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>© 2026 Kestrune developers</source>
        <translation>© 2026 die Kestrune-Entwickler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>MIT-Lizenz</translation>
    </message>
</context>
<context>
    <name>TErrBox</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Score:</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Bet:</source>
        <translation>Einsatz:</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>Deine Punkte</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>Computer&apos;s points</source>
        <translation>Punkte des Computers</translation>
    </message>
    <message>
        <source>More card</source>
        <translation>Noch eine Karte</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Genug</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Restart current game</source>
        <translation>Partie neu starten</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Partie beenden</translation>
    </message>
    <message>
        <source>Cards back</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Tischfarbe</translation>
    </message>
    <message>
        <source>Show odds</source>
        <translation>Chancen anzeigen</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über Kestrune</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Point out mistakes</source>
        <translation>Fehler aufzeigen</translation>
    </message>
</context>
<context>
    <name>TNameBox</name>
    <message>
        <source>Your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Name must consists of not more than 10 symbols</source>
        <translation>Name – höchstens 10 Zeichen</translation>
    </message>
    <message>
        <source>Bet:</source>
        <translation>Einsatz:</translation>
    </message>
    <message>
        <source>Введите целое число от 1 до 100</source>
        <extracomment>The bet box&apos;s hint: &quot;Enter a whole number from 1 to 100&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Gib eine ganze Zahl von 1 bis 100 ein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TNewBox</name>
    <message>
        <source>Вы проиграли</source>
        <extracomment>The play-again dialog&apos;s title: &quot;You have lost&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Сыграем ещё?</source>
        <extracomment>The play-again question: &quot;Shall we play again?&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Neue Partie?</translation>
    </message>
    <message>
        <source>Да</source>
        <extracomment>&quot;Yes&quot;, playing again. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Нет</source>
        <extracomment>&quot;No&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TPracticeBox</name>
    <message>
        <source>Practice</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Genug</translation>
    </message>
    <message>
        <source>Another card</source>
        <translation>Noch eine Karte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPriceBox</name>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Введите целое число от 1 до 100</source>
        <extracomment>The bet box&apos;s hint: &quot;Enter a whole number from 1 to 100&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Gib eine ganze Zahl von 1 bis 100 ein</translation>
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
    <name>TRecordsBox</name>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TRubBox</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Choose cards back</source>
        <translation>Kartenrücken wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Game rules</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Each player is given 2 cards. His aim is to scrore 21 point. Player can get one or more cards. </source>
        <translation>Jeder Spieler bekommt zwei Karten. Ziel ist es, 21 Punkte zu erreichen. Man kann eine</translation>
    </message>
    <message>
        <source>If he scores more than 21 point than he lose. If he has less than computer (but the computer</source>
        <translation>oder mehrere Karten ziehen. Wer mehr als 21 Punkte hat, verliert. Verloren hat auch, wer</translation>
    </message>
    <message>
        <source>has even or less than 21 point) than the player lose. If you have straight away two ace -</source>
        <translation>weniger Punkte als der Computer hat (sofern dieser höchstens 21 hat). Bekommst du gleich</translation>
    </message>
    <message>
        <source>YOU WIN.</source>
        <translation>zwei Asse, HAST DU GEWONNEN.</translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Kartenwerte:</translation>
    </message>
    <message>
        <source>king - 4 points</source>
        <translation>König – 4 Punkte</translation>
    </message>
    <message>
        <source>queen - 3 points</source>
        <translation>Dame – 3 Punkte</translation>
    </message>
    <message>
        <source>jack - 2 points</source>
        <translation>Bube – 2 Punkte</translation>
    </message>
    <message>
        <source>ace - 11 points,</source>
        <translation>Ass – 11 Punkte,</translation>
    </message>
    <message>
        <source>and so on.</source>
        <translation>die übrigen nach Augenzahl.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TStatisticsBox</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>All your games</source>
        <translation>Alle deine Partien</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Gespielte Partien:</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Gespielte Runden:</translation>
    </message>
    <message>
        <source>Hands won:</source>
        <translation>Gewonnene Runden:</translation>
    </message>
    <message>
        <source>Hands lost:</source>
        <translation>Verlorene Runden:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Gewinnquote:</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>Gewonnenes Geld:</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>Verlorenes Geld:</translation>
    </message>
    <message>
        <source>Biggest win in a hand:</source>
        <translation>Höchster Gewinn in einer Runde:</translation>
    </message>
    <message>
        <source>Biggest loss in a hand:</source>
        <translation>Höchster Verlust in einer Runde:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Längste Gewinnserie:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Längste Verlustserie:</translation>
    </message>
    <message>
        <source>Your decisions</source>
        <translation>Deine Entscheidungen</translation>
    </message>
    <message>
        <source>Best move chosen:</source>
        <translation>Bester Zug gewählt:</translation>
    </message>
    <message>
        <source>Expected cost:</source>
        <translation>Erwartete Kosten:</translation>
    </message>
    <message>
        <source>Your money, hand by hand</source>
        <translation>Dein Geld, Runde für Runde</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Dein Fortschritt</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Your hands…</source>
        <translation>Deine Runden…</translation>
    </message>
    <message>
        <source>Export history…</source>
        <translation>Verlauf exportieren…</translation>
    </message>
    <message>
        <source>Win rate with best play:</source>
        <translation>Gewinnquote bei bester Spielweise:</translation>
    </message>
    <message>
        <source>Most money at a game&apos;s end:</source>
        <translation>Bestes Endergebnis:</translation>
    </message>
    <message>
        <source>Most common mistake:</source>
        <translation>Häufigster Fehler:</translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation>Statistik zurücksetzen…</translation>
    </message>
</context>
<context>
    <name>TYourHandsBox</name>
    <message>
        <source>Your hands</source>
        <translation>Deine Runden</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Anzeigen:</translation>
    </message>
    <message>
        <source>All hands</source>
        <translation>Alle Runden</translation>
    </message>
    <message>
        <source>Only hands with a mistake</source>
        <translation>Nur Runden mit Fehler</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Partie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Hands, newest first</source>
        <translation>&amp;Runden, die neuesten zuerst</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>No cards.</source>
        <translation>Keine Karten.</translation>
    </message>
    <message>
        <source>Computer&apos;s hand</source>
        <translation>Blatt des Computers</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Dein Blatt</translation>
    </message>
    <message>
        <source>Cards: %1.</source>
        <extracomment>The cards of the hand, e.g. &quot;Cards: nine of diamonds, king of spades.&quot;</extracomment>
        <translation>Karten: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Points: %n.</source>
        <translation>
            <numerusform>Punkte: %n.</numerusform>
            <numerusform>Punkte: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pack: %1.</source>
        <translation>Kartenrücken: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The computer is over 21.</source>
        <translation>Der Computer hat sich überkauft.</translation>
    </message>
    <message>
        <source>Over 21.</source>
        <translation>Überkauft.</translation>
    </message>
</context>
<context>
    <name>kestrune::TAboutBox</name>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
</context>
<context>
    <name>kestrune::TErrBox</name>
    <message>
        <source>Name contains from 1 to 10 symbols!           </source>
        <translation>Der Name muss 1 bis 10 Zeichen haben!               </translation>
    </message>
    <message>
        <source>Value must be from 1 to 100!        </source>
        <translation>Der Einsatz muss 1 bis 100 betragen!                  </translation>
    </message>
    <message>
        <source>You entered nonnumeric value!                     </source>
        <translation>Das ist keine Zahl!                                  </translation>
    </message>
    <message>
        <source>You can&apos;t bet more than you have!               </source>
        <translation>Du kannst nicht mehr setzen, als du hast!               </translation>
    </message>
</context>
<context>
    <name>kestrune::TForm1</name>
    <message>
        <source>You WIN</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>You LOSE</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>More card</source>
        <translation>Noch eine Karte</translation>
    </message>
    <message>
        <source>The color of the text.</source>
        <translation>Die Schriftfarbe.</translation>
    </message>
    <message>
        <source>The color of the table.</source>
        <translation>Die Tischfarbe.</translation>
    </message>
</context>
<context>
    <name>kestrune::THandListModel</name>
    <message>
        <source>Hand</source>
        <extracomment>Column of the list of hands: the hand&apos;s number.</extracomment>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column of the list of hands: the game&apos;s number.</extracomment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Your cards</source>
        <extracomment>Column of the list of hands: the player&apos;s cards and points.</extracomment>
        <translation>Deine Karten</translation>
    </message>
    <message>
        <source>Computer&apos;s cards</source>
        <extracomment>Column of the list of hands: the computer&apos;s cards and points.</extracomment>
        <translation>Karten des Computers</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Your moves</source>
        <extracomment>Column of the list of hands: each move, marked right or wrong.</extracomment>
        <translation>Deine Züge</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>Column of the list of hands: what the wrong moves cost in expectation.</extracomment>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the list of hands: when it was settled.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Money after hand</source>
        <extracomment>Column of the list of hands: the money after the hand.</extracomment>
        <translation>Geld nach der Runde</translation>
    </message>
</context>
<context>
    <name>kestrune::TMoneyChart</name>
    <message>
        <source>Your money, hand by hand</source>
        <extracomment>The name of the chart of a game&apos;s money, for a screen reader.</extracomment>
        <translation>Dein Geld, Runde für Runde</translation>
    </message>
</context>
<context>
    <name>kestrune::TNameBox</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Enter your name and your bet.</source>
        <translation>Gib deinen Namen und deinen Einsatz ein.</translation>
    </message>
</context>
<context>
    <name>kestrune::TProgressChart</name>
    <message>
        <source>Your progress</source>
        <extracomment>The name of the chart of the player&apos;s progress, for a screen reader.</extracomment>
        <translation>Dein Fortschritt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln blocks of %1 hands</source>
        <extracomment>%1 is how many hands a block holds: 100, or 1,000 in a long history.</extracomment>
        <translation>
            <numerusform>%Ln Block zu %1 Runden</numerusform>
            <numerusform>%Ln Blöcke zu %1 Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games</source>
        <translation>
            <numerusform>%Ln Partie</numerusform>
            <numerusform>%Ln Partien</numerusform>
        </translation>
    </message>
    <message>
        <source>solid: best moves; dashed: their cost</source>
        <extracomment>Below the progress chart: which line is which.</extracomment>
        <translation>durchgezogen: beste Züge; gestrichelt: Kosten</translation>
    </message>
</context>
<context>
    <name>kestrune::TRecordsBox</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>%1 is not enough for the table.</source>
        <translation>Mit %1 kommst du nicht in die Bestenliste.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One place of the high-score table, said: place, name, money, e.g. &quot;1: Ann, 250$&quot;</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Your %1 is in place %2.</source>
        <translation>Mit %1 erreichst du Platz %2.</translation>
    </message>
</context>
<context>
    <name>kestrune::TRubBox</name>
    <message>
        <source>%1 of %2, in use</source>
        <extracomment>A card back&apos;s place among the twelve in the chooser, e.g. &quot;3 of 12&quot;</extracomment>
        <translation>%1 von %2, ausgewählt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>kestrune::TStatisticsBox</name>
    <message>
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Forget every game and hand you have played? The statistics start again from zero, and this cannot be undone.</source>
        <translation>Alle gespielten Partien und Runden löschen? Die Statistik beginnt wieder bei null, und das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The statistics could not be reset: your hand history could not be changed.</source>
        <translation>Die Statistik konnte nicht zurückgesetzt werden: Dein Rundenverlauf ließ sich nicht ändern.</translation>
    </message>
</context>
<context>
    <name>kestrune::TYourHandsBox</name>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Best move</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Partien</translation>
    </message>
    <message>
        <source>&amp;Decisions</source>
        <extracomment>Above the decisions of the hand chosen in the list, when none is chosen.</extracomment>
        <translation>&amp;Entscheidungen</translation>
    </message>
    <message>
        <source>&amp;Decisions of hand %1</source>
        <translation>&amp;Entscheidungen der Runde %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hand(s)</source>
        <extracomment>How many hands the list holds, e.g. &quot;1,000,000 hands&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Runde</numerusform>
            <numerusform>%Ln Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>Your cards at the time</source>
        <extracomment>Column of a hand&apos;s decisions: the cards and points when the move was made.</extracomment>
        <translation>Karten beim Zug</translation>
    </message>
    <message>
        <source>Chance to win on Stop</source>
        <extracomment>Column of a hand&apos;s decisions: the chance to win (not winnings) on stopping.</extracomment>
        <translation>Chance mit „Genug“</translation>
    </message>
    <message>
        <source>Chance to win on another card</source>
        <extracomment>Column of a hand&apos;s decisions: the chance to win (not winnings) on another card.</extracomment>
        <translation>Chance mit noch einer Karte</translation>
    </message>
    <message>
        <source>No hands with mistakes.</source>
        <extracomment>In place of the list of hands when the chosen filter leaves none.</extracomment>
        <translation>Keine Runden mit Fehlern.</translation>
    </message>
    <message>
        <source>&amp;Decisions of hand %1: no choice to make</source>
        <translation>&amp;Entscheidungen der Runde %1: keine Wahl</translation>
    </message>
</context>
</TS>
