<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>BetBox</name>
    <message>
        <source>Bet</source>
        <translation>Sázka</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>ace of clubs</source>
        <translation>křížové eso</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>křížová dvojka</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>křížová trojka</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>křížová čtyřka</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>křížová pětka</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>křížová šestka</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>křížová sedmička</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>křížová osmička</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>křížová devítka</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>křížová desítka</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>křížový kluk</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>křížová dáma</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>křížový král</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>kárové eso</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>kárová dvojka</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>kárová trojka</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>kárová čtyřka</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>kárová pětka</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>kárová šestka</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>kárová sedmička</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>kárová osmička</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>kárová devítka</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>kárová desítka</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>kárový kluk</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>kárová dáma</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>kárový král</translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <translation>srdcové eso</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>srdcová dvojka</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>srdcová trojka</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>srdcová čtyřka</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>srdcová pětka</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>srdcová šestka</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>srdcová sedmička</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>srdcová osmička</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>srdcová devítka</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>srdcová desítka</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>srdcový kluk</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>srdcová dáma</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>srdcový král</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>pikové eso</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>piková dvojka</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>piková trojka</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>piková čtyřka</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>piková pětka</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>piková šestka</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>piková sedmička</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>piková osmička</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>piková devítka</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>piková desítka</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>pikový kluk</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>piková dáma</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>pikový král</translation>
    </message>
    <message>
        <source>aqua and teal streaks of light</source>
        <translation>tyrkysové a modrozelené paprsky světla</translation>
    </message>
    <message>
        <source>red sand dune under a blue sky with a moon</source>
        <translation>červená duna pod modrým nebem s měsícem</translation>
    </message>
    <message>
        <source>blue sky with white clouds</source>
        <translation>modré nebe s bílými mraky</translation>
    </message>
    <message>
        <source>green toy frog on orange</source>
        <translation>zelená žabka na hraní, oranžové pozadí</translation>
    </message>
    <message>
        <source>beach with palm trees</source>
        <translation>pláž s palmami</translation>
    </message>
    <message>
        <source>orange, amber and yellow stripes</source>
        <translation>oranžové, jantarové a žluté pruhy</translation>
    </message>
    <message>
        <source>astronaut over the Earth</source>
        <translation>kosmonaut nad Zemí</translation>
    </message>
    <message>
        <source>magenta glow with pink lights</source>
        <translation>purpurová záře s růžovými světly</translation>
    </message>
    <message>
        <source>mosaic of light-blue squares</source>
        <translation>mozaika z bleděmodrých čtverců</translation>
    </message>
    <message>
        <source>red swirl on white</source>
        <translation>červený vír na bílém pozadí</translation>
    </message>
    <message>
        <source>striped fish in blue water</source>
        <translation>pruhovaná rybka v modré vodě</translation>
    </message>
    <message>
        <source>pale green with gray-teal dots</source>
        <translation>světle zelený se šedotyrkysovými puntíky</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ není celé číslo</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Neplatný typ hodnoty „%1“</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Hodnotu „%1“ se nepodařilo uložit</translation>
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
        <translation>J</translation>
    </message>
    <message>
        <source>Q</source>
        <extracomment>The queen in a card&apos;s short name, as in &quot;Q♠&quot;.</extracomment>
        <translation>Q</translation>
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
        <translation>výhra</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>prohra</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A move marked right (the best one) or wrong, e.g. &quot;Stop on 17 ✗&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>you stopped on %1 where another card was better</source>
        <extracomment>Part of a hand read by a screen reader: a wrong Stop.</extracomment>
        <translation>zastavili jste při %1, ačkoli lepší byla další karta</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins two wrong moves of one hand.</extracomment>
        <translation> a </translation>
    </message>
    <message>
        <source>every move was the best</source>
        <extracomment>Part of a hand read by a screen reader.</extracomment>
        <translation>všechny tahy byly nejlepší</translation>
    </message>
    <message>
        <source>Hand %1, %2, bet %3: %4, %5</source>
        <extracomment>A hand read by a screen reader: its number, when, the bet, the moves, the result.</extracomment>
        <translation>Rozdání %1, %2, sázka %3: %4, %5</translation>
    </message>
    <message>
        <source>Hand %1, %2, bet %3: %4, %5, cost %6</source>
        <extracomment>A hand read by a screen reader: its number, when, the bet, the wrong moves, the result and what the wrong moves cost.</extracomment>
        <translation>Rozdání %1, %2, sázka %3: %4, %5, ztráta %6</translation>
    </message>
    <message>
        <source>Stop on %1</source>
        <extracomment>A Stop pressed on these points.</extracomment>
        <translation>Zastavení při %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavení</translation>
    </message>
    <message>
        <source>Stopped on %1 with %2</source>
        <extracomment>A decision read by a screen reader: the points and the cards then.</extracomment>
        <translation>Zastavení při %1, v ruce %2</translation>
    </message>
    <message>
        <source>%1: %2; the best move.</source>
        <extracomment>A decision read by a screen reader whose move was the best.</extracomment>
        <translation>%1: %2; nejlepší tah.</translation>
    </message>
    <message>
        <source>another card was better</source>
        <translation>lepší byla další karta</translation>
    </message>
    <message>
        <source>stopping was better</source>
        <translation>lepší bylo zastavit</translation>
    </message>
    <message>
        <source>%1: %2; %3, cost %4.</source>
        <extracomment>A decision read by a screen reader that was not the best move, with its cost.</extracomment>
        <translation>%1: %2; %3, ztráta %4.</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <extracomment>When a hand was settled, this year: a QDateTime format, e.g. &quot;5 Mar 14:03&quot;. d day, M month&apos;s number, MMM its short name, HH:mm the time. Write it as dates are written in your language.</extracomment>
        <translation>d. M. HH:mm</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <translation>d. M. yyyy HH:mm</translation>
    </message>
    <message>
        <source>you took another card on %1 where stopping was better</source>
        <extracomment>Part of a hand read by a screen reader: a wrong More card.</extracomment>
        <translation>vzali jste si další kartu při %1, ačkoli lepší bylo zastavit</translation>
    </message>
    <message>
        <source>no choice to make</source>
        <extracomment>Part of a hand read by a screen reader: the first two cards made 20 or 21.</extracomment>
        <translation>nebylo z čeho vybírat</translation>
    </message>
    <message>
        <source>won %1 to %2</source>
        <translation>výhra %1 proti %2</translation>
    </message>
    <message>
        <source>lost %1 to %2</source>
        <extracomment>Part of a hand read by a screen reader: the player&apos;s points, then the computer&apos;s.</extracomment>
        <translation>prohra %1 proti %2</translation>
    </message>
    <message>
        <source>Another card on %1</source>
        <extracomment>A More card pressed on these points: the move another card.</extracomment>
        <translation>Další karta při %1</translation>
    </message>
    <message>
        <source>Another card</source>
        <extracomment>The best move of a decision.</extracomment>
        <translation>Další karta</translation>
    </message>
    <message>
        <source>Took another card on %1 with %2</source>
        <translation>Další karta při %1, v ruce %2</translation>
    </message>
    <message>
        <source>stopping had a %1 chance to win, another card %2</source>
        <extracomment>A decision read by a screen reader: each move&apos;s chance to win (not winnings), e.g. &quot;stopping had a 36.70% chance to win, another card 39.90%&quot;.</extracomment>
        <translation>šance na výhru: zastavení %1, další karta %2</translation>
    </message>
</context>
<context>
    <name>HistoryExportDialog</name>
    <message>
        <source>Export history</source>
        <translation>Export historie</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The kind of file in the file dialog of Export history.</extracomment>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>Historii se nepodařilo exportovat: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hand(s) written to %1, and their decisions to %2.</source>
        <extracomment>After Export history: how many hands were written, and the two files.</extracomment>
        <translation>
            <numerusform>%Ln rozdání zapsáno do %1 a jeho rozhodnutí do %2.</numerusform>
            <numerusform>%Ln rozdání zapsána do %1 a jejich rozhodnutí do %2.</numerusform>
            <numerusform>%Ln rozdání zapsáno do %1 a jejich rozhodnutí do %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history cannot be saved in %1, so the hands you play now are not being recorded. The game itself goes on as usual.</source>
        <translation>Historii rozdání nelze uložit do %1, proto se vaše nová rozdání nezaznamenávají. Samotná hra pokračuje jako obvykle.</translation>
    </message>
    <message>
        <source>The file %1 belongs to another program, so your game history could not be kept in it. It was renamed %2 with its contents left as they were; a new history has been started.</source>
        <translation>Soubor %1 patří jinému programu, proto v něm nelze vést historii rozdání. Byl přejmenován na %2 a jeho obsah zůstal beze změny; byla zahájena nová historie.</translation>
    </message>
    <message>
        <source>Your game history in %1 was damaged and could not be read. It was renamed %2 with its contents left as they were; a new history has been started.</source>
        <translation>Historie rozdání v souboru %1 byla poškozená a nedala se přečíst. Soubor byl přejmenován na %2 a jeho obsah zůstal beze změny; byla zahájena nová historie.</translation>
    </message>
    <message>
        <source>Your game history in %1 was made by a newer version of Kestrune. It is kept as it is, and the hands you play now are not being recorded.</source>
        <translation>Historii rozdání v %1 vytvořila novější verze Kestrune. Zůstává beze změny a rozdání, která hrajete teď, se nezaznamenávají.</translation>
    </message>
    <message>
        <source>Your game history in %1 cannot be written to, so the hands you play now are not being recorded. The hands already kept can still be seen in Statistics.</source>
        <translation>Do historie rozdání v %1 nelze zapisovat, proto se rozdání, která hrajete teď, nezaznamenávají. Již uložená rozdání jsou dál vidět v okně Statistiky.</translation>
    </message>
</context>
<context>
    <name>MistakeText</name>
    <message numerus="yes">
        <source>Stopping on %n had a %1 chance to win; another card had %2. Cost %3.</source>
        <extracomment>Said after a hand in which stopping was the wrong move. %1 and %2 are chances to win, not winnings: stopping&apos;s, then the better chance of another card; %3 is what stopping cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Zastavení při %n bodu: šance na výhru %1; s další kartou %2. Ztráta %3.</numerusform>
            <numerusform>Zastavení při %n bodech: šance na výhru %1; s další kartou %2. Ztráta %3.</numerusform>
            <numerusform>Zastavení při %n bodech: šance na výhru %1; s další kartou %2. Ztráta %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another card on %n had a %1 chance to win; stopping had %2. Cost %3.</source>
        <extracomment>Said after a hand in which another card was the wrong move. %1 and %2 are chances to win, not winnings: another card&apos;s, then the better chance of stopping; %3 is what the card cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Další karta při %n bodu: šance na výhru %1; při zastavení %2. Ztráta %3.</numerusform>
            <numerusform>Další karta při %n bodech: šance na výhru %1; při zastavení %2. Ztráta %3.</numerusform>
            <numerusform>Další karta při %n bodech: šance na výhru %1; při zastavení %2. Ztráta %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoneyLineWords</name>
    <message>
        <source>Started with %1; no hand played yet.</source>
        <extracomment>A game&apos;s money line without a hand played yet.</extracomment>
        <translation>Na začátku %1; zatím nebylo odehráno žádné rozdání.</translation>
    </message>
    <message numerus="yes">
        <source>Started with %1, ended with %2 after %Ln hand(s).</source>
        <extracomment>A game&apos;s money line in words: the money at the start and at the end.</extracomment>
        <translation>
            <numerusform>Na začátku %1, na konci %2 po %Ln rozdání.</numerusform>
            <numerusform>Na začátku %1, na konci %2 po %Ln rozdáních.</numerusform>
            <numerusform>Na začátku %1, na konci %2 po %Ln rozdáních.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lowest %1, at the start.</source>
        <extracomment>The least money of a game was the money it started with.</extracomment>
        <translation>Nejméně %1, na začátku.</translation>
    </message>
    <message>
        <source>Lowest %1, after hand %2.</source>
        <extracomment>The least money of a game and the hand after which the player had it.</extracomment>
        <translation>Nejméně %1, po %2. rozdání.</translation>
    </message>
    <message>
        <source>Highest %1, at the start.</source>
        <extracomment>The most money of a game was the money it started with.</extracomment>
        <translation>Nejvíce %1, na začátku.</translation>
    </message>
    <message>
        <source>Highest %1, after hand %2.</source>
        <extracomment>The most money of a game and the hand after which the player had it.</extracomment>
        <translation>Nejvíce %1, po %2. rozdání.</translation>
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
            <numerusform>Když zastavíte při %n bodu, vyhrajete %1 rozdání</numerusform>
            <numerusform>Když zastavíte při %n bodech, vyhrajete %1 rozdání</numerusform>
            <numerusform>Když zastavíte při %n bodech, vyhrajete %1 rozdání</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop: %1 to win · Another card: %2 to win, %3 over 21</source>
        <extracomment>The odds while the player draws: the chance to win on Stop, the chance to win with another card (and best play after it), and the chance that another card goes over 21. It must stay short: one line of the table, 728 pixels.</extracomment>
        <translation>Stačí: výhra %1 · Další karta: výhra %2, přetažení %3</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Hands on the totals you most often get wrong: %1.</source>
        <extracomment>The totals a practice deals, e.g. &quot;15, 16 and 17&quot;.</extracomment>
        <translation>Rozdání se součty, u kterých nejčastěji chybujete: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cards: %1. %n points: stop, or another card?</source>
        <extracomment>The hand of a practice: its cards, then its points and the question.</extracomment>
        <translation>
            <numerusform>Karty: %1. %n bod: stačí, nebo ještě kartu?</numerusform>
            <numerusform>Karty: %1. %n body: stačí, nebo ještě kartu?</numerusform>
            <numerusform>Karty: %1. %n bodů: stačí, nebo ještě kartu?</numerusform>
        </translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Správně.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Špatně.</translation>
    </message>
    <message>
        <source>Right answers: %1 of %2. In a row: %3 of %4.</source>
        <translation>Správné odpovědi: %1 z %2. Za sebou: %3 z %4.</translation>
    </message>
    <message>
        <source>Ten right in a row: practice done. Right answers: %1 of %2.</source>
        <translation>Deset správných odpovědí za sebou: trénink splněn. Správné odpovědi: %1 z %2.</translation>
    </message>
    <message>
        <source>Practice ended. Right answers: %1 of %2.</source>
        <translation>Trénink ukončen. Správné odpovědi: %1 z %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, %1 right (%2)</source>
        <extracomment>Practice answers kept, shown apart from the games: &quot;45 answers, 38 right (84.4%)&quot;.</extracomment>
        <translation>
            <numerusform>%n odpověď, správně %1 (%2)</numerusform>
            <numerusform>%n odpovědi, správně %1 (%2)</numerusform>
            <numerusform>%n odpovědí, správně %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No mistakes recorded yet: hands on 14 to 17 points, where stopping looks safe.</source>
        <extracomment>Practice with no mistakes kept to go by.</extracomment>
        <translation>Zatím žádné zaznamenané chyby: rozdání při 14 až 17 bodech, kde se zastavení zdá bezpečné.</translation>
    </message>
    <message numerus="yes">
        <source>On %n points stopping has a %1 chance to win, another card %2.</source>
        <extracomment>Both chances to win of a practice hand (chances, not winnings), e.g. &quot;On 15 points stopping has a 36.7% chance to win, another card 41.2%.&quot;</extracomment>
        <translation>
            <numerusform>Při %n bodu: šance na výhru při zastavení %1, s další kartou %2.</numerusform>
            <numerusform>Při %n bodech: šance na výhru při zastavení %1, s další kartou %2.</numerusform>
            <numerusform>Při %n bodech: šance na výhru při zastavení %1, s další kartou %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No practice yet: Game &gt; Practice deals hands on the totals you most often get wrong.</source>
        <extracomment>In Statistics, before any practice: where to find it. A menu path is written with &quot;&gt;&quot; between its items, as the game&apos;s guide writes it.</extracomment>
        <translation>Zatím žádný trénink: Hra &gt; Trénink rozdává karty se součty, u kterých nejčastěji chybujete.</translation>
    </message>
</context>
<context>
    <name>ProgressWords</name>
    <message>
        <source>One game so far: %1 of your decisions were the best move, at a cost of %2.</source>
        <extracomment>Progress with a single game played: its share of best moves and their cost.</extracomment>
        <translation>Zatím jedna hra: nejlepším tahem bylo %1 vašich rozhodnutí, ztráta %2.</translation>
    </message>
    <message>
        <source>Best moves by blocks of %5 hands: %1 in the first, %2 in the last, best %3 in block %4.</source>
        <extracomment>%5 is how many hands a block holds: 100, or 1,000 in a long history.</extracomment>
        <translation>Nejlepší tahy po blocích %5 rozdání: %1 v prvním, %2 v posledním, nejlépe %3 v bloku %4.</translation>
    </message>
    <message>
        <source>Best moves by game: %1 in the first, %2 in the last, best %3 in game %4.</source>
        <translation>Nejlepší tahy po hrách: %1 v první, %2 v poslední, nejlépe %3 ve hře %4.</translation>
    </message>
    <message>
        <source>Cost %1 in the first, %2 in the last.</source>
        <translation>Ztráta: na začátku %1, na konci %2.</translation>
    </message>
    <message>
        <source>You are getting better.</source>
        <translation>Hrajete čím dál lépe.</translation>
    </message>
    <message>
        <source>You are getting worse.</source>
        <translation>Hrajete čím dál hůře.</translation>
    </message>
    <message>
        <source>You are holding steady.</source>
        <translation>Hrajete stále stejně.</translation>
    </message>
</context>
<context>
    <name>SpokenTable</name>
    <message>
        <source>%1, %2 to %3.</source>
        <extracomment>The result with the player&apos;s points and the computer&apos;s, e.g. &quot;You WIN, 20 against 19.&quot;</extracomment>
        <translation>%1: %2 proti %3.</translation>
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
            <numerusform>%n rozdání</numerusform>
            <numerusform>%n rozdání</numerusform>
            <numerusform>%n rozdání</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln decision(s)</source>
        <extracomment>The share of the player&apos;s decisions that were the best move, e.g. &quot;87.5% of 240 decisions&quot;.</extracomment>
        <translation>
            <numerusform>%1 z %Ln rozhodnutí</numerusform>
            <numerusform>%1 z %Ln rozhodnutí</numerusform>
            <numerusform>%1 z %Ln rozhodnutí</numerusform>
        </translation>
    </message>
    <message>
        <source>none, every move was the best</source>
        <extracomment>Where the player most often left the best move: nowhere.</extracomment>
        <translation>žádná, každý tah byl nejlepší</translation>
    </message>
    <message numerus="yes">
        <source>You have played %Ln hand(s).</source>
        <extracomment>Read by a screen reader as the statistics window opens.</extracomment>
        <translation>
            <numerusform>Odehráli jste %Ln rozdání.</numerusform>
            <numerusform>Odehráli jste %Ln rozdání.</numerusform>
            <numerusform>Odehráli jste %Ln rozdání.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of your decisions were the best move.</source>
        <extracomment>Read by a screen reader as the statistics window opens, after the hands played.</extracomment>
        <translation>Nejlepším tahem bylo %1 vašich rozhodnutí.</translation>
    </message>
    <message>
        <source>No hands have been played yet.</source>
        <translation>Zatím nebylo odehráno žádné rozdání.</translation>
    </message>
    <message>
        <source>No decisions have been recorded yet.</source>
        <translation>Zatím nebylo zaznamenáno žádné rozhodnutí.</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>In place of the best money a finished game ended with.</extracomment>
        <translation>zatím žádný</translation>
    </message>
    <message>
        <source>Current game, %1, %2</source>
        <extracomment>The game in play in the list of games: the player&apos;s name and money.</extracomment>
        <translation>Aktuální hra, %1, %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A finished game in the list of games: when it started, the player&apos;s name and the money it ended with.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2, %3, unfinished</source>
        <extracomment>A game in the list of games that was not ended through Finish game: when it started, the player&apos;s name and the money after its last hand.</extracomment>
        <translation>%1, %2, %3, přerušená</translation>
    </message>
    <message numerus="yes">
        <source>stop on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: Stop on these points when another card was better, e.g. &quot;stop on 14–17, 23 times&quot;.</extracomment>
        <translation>
            <numerusform>zastavení při %1, %Lnkrát</numerusform>
            <numerusform>zastavení při %1, %Lnkrát</numerusform>
            <numerusform>zastavení při %1, %Lnkrát</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stop on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>zastavení při %1–%2, %Lnkrát</numerusform>
            <numerusform>zastavení při %1–%2, %Lnkrát</numerusform>
            <numerusform>zastavení při %1–%2, %Lnkrát</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: another card on these points when stopping was better, e.g. &quot;another card on 18–19, 2 times&quot;.</extracomment>
        <translation>
            <numerusform>další karta při %1, %Lnkrát</numerusform>
            <numerusform>další karta při %1, %Lnkrát</numerusform>
            <numerusform>další karta při %1, %Lnkrát</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>další karta při %1–%2, %Lnkrát</numerusform>
            <numerusform>další karta při %1–%2, %Lnkrát</numerusform>
            <numerusform>další karta při %1–%2, %Lnkrát</numerusform>
        </translation>
    </message>
    <message>
        <source>Your hand history could not be read.</source>
        <translation>Historii rozdání se nepodařilo přečíst.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Verze 2.0</translation>
    </message>
    <message>
        <source>© 2026 Kestrune developers</source>
        <translation>© 2026 autoři Kestrune</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licence MIT</translation>
    </message>
</context>
<context>
    <name>TErrBox</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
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
        <translation>Peníze:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Peníze</translation>
    </message>
    <message>
        <source>Bet:</source>
        <translation>Sázka:</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Sázka</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Hráč:</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>Vaše body</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Počítač:</translation>
    </message>
    <message>
        <source>Computer&apos;s points</source>
        <translation>Body počítače</translation>
    </message>
    <message>
        <source>More card</source>
        <translation>Ještě kartu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stačí</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Restart current game</source>
        <translation>Začít hru znovu</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Dokončit hru</translation>
    </message>
    <message>
        <source>Cards back</source>
        <translation>Rub karet</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva textu</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Barva stolu</translation>
    </message>
    <message>
        <source>Show odds</source>
        <translation>Zobrazovat šance</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Pravidla hry</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiky</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Trénink</translation>
    </message>
    <message>
        <source>Point out mistakes</source>
        <translation>Upozorňovat na chyby</translation>
    </message>
</context>
<context>
    <name>TNameBox</name>
    <message>
        <source>Your name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Name must consists of not more than 10 symbols</source>
        <translation>Jméno – nejvýše 10 znaků</translation>
    </message>
    <message>
        <source>Bet:</source>
        <translation>Sázka:</translation>
    </message>
    <message>
        <source>Введите целое число от 1 до 100</source>
        <extracomment>The bet box&apos;s hint: &quot;Enter a whole number from 1 to 100&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Zadejte celé číslo od 1 do 100</translation>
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
        <translation>Prohráli jste</translation>
    </message>
    <message>
        <source>Сыграем ещё?</source>
        <extracomment>The play-again question: &quot;Shall we play again?&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Hrát znovu?</translation>
    </message>
    <message>
        <source>Да</source>
        <extracomment>&quot;Yes&quot;, playing again. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Нет</source>
        <extracomment>&quot;No&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>TPracticeBox</name>
    <message>
        <source>Practice</source>
        <translation>Trénink</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stačí</translation>
    </message>
    <message>
        <source>Another card</source>
        <translation>Ještě kartu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>TPriceBox</name>
    <message>
        <source>Bet</source>
        <translation>Sázka</translation>
    </message>
    <message>
        <source>Введите целое число от 1 до 100</source>
        <extracomment>The bet box&apos;s hint: &quot;Enter a whole number from 1 to 100&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Zadejte celé číslo od 1 do 100</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TRecordsBox</name>
    <message>
        <source>High scores</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Peníze</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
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
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Choose cards back</source>
        <translation>Výběr rubu karet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Game rules</source>
        <translation>Pravidla hry</translation>
    </message>
    <message>
        <source>Each player is given 2 cards. His aim is to scrore 21 point. Player can get one or more cards. </source>
        <translation>Každý hráč dostane dvě karty. Cílem hry je získat 21 bodů. Můžete si vzít další kartu</translation>
    </message>
    <message>
        <source>If he scores more than 21 point than he lose. If he has less than computer (but the computer</source>
        <translation>nebo i víc. Kdo má víc než 21 bodů, prohrává. Prohrává i ten, kdo má méně bodů</translation>
    </message>
    <message>
        <source>has even or less than 21 point) than the player lose. If you have straight away two ace -</source>
        <translation>než počítač (pokud počítač nemá víc než 21 bodů). Když hned dostanete</translation>
    </message>
    <message>
        <source>YOU WIN.</source>
        <translation>dvě esa, VYHRÁVÁTE.</translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Hodnota karet:</translation>
    </message>
    <message>
        <source>king - 4 points</source>
        <translation>král – 4 body</translation>
    </message>
    <message>
        <source>queen - 3 points</source>
        <translation>dáma – 3 body</translation>
    </message>
    <message>
        <source>jack - 2 points</source>
        <translation>kluk – 2 body</translation>
    </message>
    <message>
        <source>ace - 11 points,</source>
        <translation>eso – 11 bodů,</translation>
    </message>
    <message>
        <source>and so on.</source>
        <translation>ostatní karty podle čísla.</translation>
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
        <translation>Statistiky</translation>
    </message>
    <message>
        <source>All your games</source>
        <translation>Všechny vaše hry</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Odehrané hry:</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Odehraná rozdání:</translation>
    </message>
    <message>
        <source>Hands won:</source>
        <translation>Vyhraná rozdání:</translation>
    </message>
    <message>
        <source>Hands lost:</source>
        <translation>Prohraná rozdání:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Podíl výher:</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>Vyhrané peníze:</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>Prohrané peníze:</translation>
    </message>
    <message>
        <source>Biggest win in a hand:</source>
        <translation>Největší výhra v rozdání:</translation>
    </message>
    <message>
        <source>Biggest loss in a hand:</source>
        <translation>Největší prohra v rozdání:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Nejdelší série výher:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Nejdelší série proher:</translation>
    </message>
    <message>
        <source>Your decisions</source>
        <translation>Vaše rozhodnutí</translation>
    </message>
    <message>
        <source>Best move chosen:</source>
        <translation>Zvolen nejlepší tah:</translation>
    </message>
    <message>
        <source>Expected cost:</source>
        <translation>Očekávaná ztráta:</translation>
    </message>
    <message>
        <source>Your money, hand by hand</source>
        <translation>Vaše peníze rozdání po rozdání</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Váš pokrok</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Trénink</translation>
    </message>
    <message>
        <source>Your hands…</source>
        <translation>Vaše rozdání…</translation>
    </message>
    <message>
        <source>Export history…</source>
        <translation>Exportovat historii…</translation>
    </message>
    <message>
        <source>Win rate with best play:</source>
        <translation>Podíl výher při nejlepší hře:</translation>
    </message>
    <message>
        <source>Most money at a game&apos;s end:</source>
        <translation>Nejlepší výsledek hry:</translation>
    </message>
    <message>
        <source>Most common mistake:</source>
        <translation>Nejčastější chyba:</translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation>Vynulovat statistiky…</translation>
    </message>
</context>
<context>
    <name>TYourHandsBox</name>
    <message>
        <source>Your hands</source>
        <translation>Vaše rozdání</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zobrazit:</translation>
    </message>
    <message>
        <source>All hands</source>
        <translation>Všechna rozdání</translation>
    </message>
    <message>
        <source>Only hands with a mistake</source>
        <translation>Jen rozdání s chybou</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Hra:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>&amp;Hands, newest first</source>
        <translation>&amp;Rozdání, od nejnovějších</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Table</source>
        <translation>Stůl</translation>
    </message>
    <message>
        <source>No cards.</source>
        <translation>Žádné karty.</translation>
    </message>
    <message>
        <source>Computer&apos;s hand</source>
        <translation>Karty počítače</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Vaše karty</translation>
    </message>
    <message>
        <source>Cards: %1.</source>
        <extracomment>The cards of the hand, e.g. &quot;Cards: nine of diamonds, king of spades.&quot;</extracomment>
        <translation>V ruce: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Points: %n.</source>
        <translation>
            <numerusform>Body: %n.</numerusform>
            <numerusform>Body: %n.</numerusform>
            <numerusform>Body: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pack: %1.</source>
        <translation>Rub karet: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The computer is over 21.</source>
        <translation>Počítač přetáhl.</translation>
    </message>
    <message>
        <source>Over 21.</source>
        <translation>Přetáhli jste.</translation>
    </message>
</context>
<context>
    <name>kestrune::TAboutBox</name>
    <message>
        <source>Build %1</source>
        <translation>Sestavení %1</translation>
    </message>
</context>
<context>
    <name>kestrune::TErrBox</name>
    <message>
        <source>Name contains from 1 to 10 symbols!           </source>
        <translation>Jméno musí mít 1 až 10 znaků!                       </translation>
    </message>
    <message>
        <source>Value must be from 1 to 100!        </source>
        <translation>Sázka musí být od 1 do 100!                          </translation>
    </message>
    <message>
        <source>You entered nonnumeric value!                     </source>
        <translation>Nezadali jste číslo!                                  </translation>
    </message>
    <message>
        <source>You can&apos;t bet more than you have!               </source>
        <translation>Nemůžete vsadit víc, než máte!                       </translation>
    </message>
</context>
<context>
    <name>kestrune::TForm1</name>
    <message>
        <source>You WIN</source>
        <translation>Vyhráli jste</translation>
    </message>
    <message>
        <source>You LOSE</source>
        <translation>Prohráli jste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Rozdat</translation>
    </message>
    <message>
        <source>More card</source>
        <translation>Ještě kartu</translation>
    </message>
    <message>
        <source>The color of the text.</source>
        <translation>Barva textu.</translation>
    </message>
    <message>
        <source>The color of the table.</source>
        <translation>Barva stolu.</translation>
    </message>
</context>
<context>
    <name>kestrune::THandListModel</name>
    <message>
        <source>Hand</source>
        <extracomment>Column of the list of hands: the hand&apos;s number.</extracomment>
        <translation>Rozdání</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column of the list of hands: the game&apos;s number.</extracomment>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Sázka</translation>
    </message>
    <message>
        <source>Your cards</source>
        <extracomment>Column of the list of hands: the player&apos;s cards and points.</extracomment>
        <translation>Vaše karty</translation>
    </message>
    <message>
        <source>Computer&apos;s cards</source>
        <extracomment>Column of the list of hands: the computer&apos;s cards and points.</extracomment>
        <translation>Karty počítače</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Your moves</source>
        <extracomment>Column of the list of hands: each move, marked right or wrong.</extracomment>
        <translation>Vaše tahy</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>Column of the list of hands: what the wrong moves cost in expectation.</extracomment>
        <translation>Ztráta</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the list of hands: when it was settled.</extracomment>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Money after hand</source>
        <extracomment>Column of the list of hands: the money after the hand.</extracomment>
        <translation>Peníze po rozdání</translation>
    </message>
</context>
<context>
    <name>kestrune::TMoneyChart</name>
    <message>
        <source>Your money, hand by hand</source>
        <extracomment>The name of the chart of a game&apos;s money, for a screen reader.</extracomment>
        <translation>Vaše peníze rozdání po rozdání</translation>
    </message>
</context>
<context>
    <name>kestrune::TNameBox</name>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Enter your name and your bet.</source>
        <translation>Zadejte jméno a sázku.</translation>
    </message>
</context>
<context>
    <name>kestrune::TProgressChart</name>
    <message>
        <source>Your progress</source>
        <extracomment>The name of the chart of the player&apos;s progress, for a screen reader.</extracomment>
        <translation>Váš pokrok</translation>
    </message>
    <message numerus="yes">
        <source>%Ln blocks of %1 hands</source>
        <extracomment>%1 is how many hands a block holds: 100, or 1,000 in a long history.</extracomment>
        <translation>
            <numerusform>%Ln blok po %1 rozdáních</numerusform>
            <numerusform>%Ln bloky po %1 rozdáních</numerusform>
            <numerusform>%Ln bloků po %1 rozdáních</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games</source>
        <translation>
            <numerusform>%Ln hra</numerusform>
            <numerusform>%Ln hry</numerusform>
            <numerusform>%Ln her</numerusform>
        </translation>
    </message>
    <message>
        <source>solid: best moves; dashed: their cost</source>
        <extracomment>Below the progress chart: which line is which.</extracomment>
        <translation>plná: nejlepší tahy; čárkovaná: ztráta</translation>
    </message>
</context>
<context>
    <name>kestrune::TRecordsBox</name>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>%1 is not enough for the table.</source>
        <translation>S %1 se do tabulky nejlepších výsledků nedostanete.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One place of the high-score table, said: place, name, money, e.g. &quot;1: Ann, 250$&quot;</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Your %1 is in place %2.</source>
        <translation>S %1 jste na %2. místě.</translation>
    </message>
</context>
<context>
    <name>kestrune::TRubBox</name>
    <message>
        <source>%1 of %2, in use</source>
        <extracomment>A card back&apos;s place among the twelve in the chooser, e.g. &quot;3 of 12&quot;</extracomment>
        <translation>%1 z %2, vybraný</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>kestrune::TStatisticsBox</name>
    <message>
        <source>Reset statistics</source>
        <translation>Vynulování statistik</translation>
    </message>
    <message>
        <source>Forget every game and hand you have played? The statistics start again from zero, and this cannot be undone.</source>
        <translation>Smazat záznamy o všech odehraných hrách a rozdáních? Statistiky začnou znovu od nuly a vrátit to zpět nepůjde.</translation>
    </message>
    <message>
        <source>The statistics could not be reset: your hand history could not be changed.</source>
        <translation>Statistiky se nepodařilo vynulovat: historii rozdání nebylo možné změnit.</translation>
    </message>
</context>
<context>
    <name>kestrune::TYourHandsBox</name>
    <message>
        <source>Move</source>
        <translation>Tah</translation>
    </message>
    <message>
        <source>Best move</source>
        <translation>Nejlepší tah</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Ztráta</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Všechny hry</translation>
    </message>
    <message>
        <source>&amp;Decisions</source>
        <extracomment>Above the decisions of the hand chosen in the list, when none is chosen.</extracomment>
        <translation>Rozhodnu&amp;tí</translation>
    </message>
    <message>
        <source>&amp;Decisions of hand %1</source>
        <translation>Rozhodnu&amp;tí rozdání %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hand(s)</source>
        <extracomment>How many hands the list holds, e.g. &quot;1,000,000 hands&quot;.</extracomment>
        <translation>
            <numerusform>%Ln rozdání</numerusform>
            <numerusform>%Ln rozdání</numerusform>
            <numerusform>%Ln rozdání</numerusform>
        </translation>
    </message>
    <message>
        <source>Your cards at the time</source>
        <extracomment>Column of a hand&apos;s decisions: the cards and points when the move was made.</extracomment>
        <translation>Karty v tu chvíli</translation>
    </message>
    <message>
        <source>Chance to win on Stop</source>
        <extracomment>Column of a hand&apos;s decisions: the chance to win (not winnings) on stopping.</extracomment>
        <translation>Šance při zastavení</translation>
    </message>
    <message>
        <source>Chance to win on another card</source>
        <extracomment>Column of a hand&apos;s decisions: the chance to win (not winnings) on another card.</extracomment>
        <translation>Šance s další kartou</translation>
    </message>
    <message>
        <source>No hands with mistakes.</source>
        <extracomment>In place of the list of hands when the chosen filter leaves none.</extracomment>
        <translation>Žádná rozdání s chybami.</translation>
    </message>
    <message>
        <source>&amp;Decisions of hand %1: no choice to make</source>
        <translation>Rozhodnu&amp;tí rozdání %1: nebylo z čeho vybírat</translation>
    </message>
</context>
</TS>
