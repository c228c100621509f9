<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BetBox</name>
    <message>
        <source>Bet</source>
        <translation>Stawka</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>ace of clubs</source>
        <translation>as trefl</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>dwójka trefl</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>trójka trefl</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>czwórka trefl</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>piątka trefl</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>szóstka trefl</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>siódemka trefl</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>ósemka trefl</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>dziewiątka trefl</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>dziesiątka trefl</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>walet trefl</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>dama trefl</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>król trefl</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>as karo</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>dwójka karo</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>trójka karo</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>czwórka karo</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>piątka karo</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>szóstka karo</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>siódemka karo</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>ósemka karo</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>dziewiątka karo</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>dziesiątka karo</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>walet karo</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>dama karo</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>król karo</translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <translation>as kier</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>dwójka kier</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>trójka kier</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>czwórka kier</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>piątka kier</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>szóstka kier</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>siódemka kier</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>ósemka kier</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>dziewiątka kier</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>dziesiątka kier</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>walet kier</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>dama kier</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>król kier</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>as pik</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>dwójka pik</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>trójka pik</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>czwórka pik</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>piątka pik</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>szóstka pik</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>siódemka pik</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>ósemka pik</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>dziewiątka pik</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>dziesiątka pik</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>walet pik</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>dama pik</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>król pik</translation>
    </message>
    <message>
        <source>aqua and teal streaks of light</source>
        <translation>turkusowe i morskie smugi światła</translation>
    </message>
    <message>
        <source>red sand dune under a blue sky with a moon</source>
        <translation>czerwona wydma pod błękitnym niebem z księżycem</translation>
    </message>
    <message>
        <source>blue sky with white clouds</source>
        <translation>błękitne niebo z białymi chmurami</translation>
    </message>
    <message>
        <source>green toy frog on orange</source>
        <translation>zielona żabka-zabawka na pomarańczowym tle</translation>
    </message>
    <message>
        <source>beach with palm trees</source>
        <translation>plaża z palmami</translation>
    </message>
    <message>
        <source>orange, amber and yellow stripes</source>
        <translation>pomarańczowe, bursztynowe i żółte pasy</translation>
    </message>
    <message>
        <source>astronaut over the Earth</source>
        <translation>astronauta nad Ziemią</translation>
    </message>
    <message>
        <source>magenta glow with pink lights</source>
        <translation>purpurowa poświata z różowymi światełkami</translation>
    </message>
    <message>
        <source>mosaic of light-blue squares</source>
        <translation>mozaika z błękitnych kwadratów</translation>
    </message>
    <message>
        <source>red swirl on white</source>
        <translation>czerwony wir na białym tle</translation>
    </message>
    <message>
        <source>striped fish in blue water</source>
        <translation>pasiasta rybka w niebieskiej wodzie</translation>
    </message>
    <message>
        <source>pale green with gray-teal dots</source>
        <translation>bladozielony w szaroturkusowe kropki</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać wartości „%1”</translation>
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
        <translation>W</translation>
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
        <translation>wygrana</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>przegrana</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A move marked right (the best one) or wrong, e.g. &quot;Stop on 17 ✗&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>you stopped on %1 where another card was better</source>
        <extracomment>Part of a hand read by a screen reader: a wrong Stop.</extracomment>
        <translation>pas przy %1, choć lepiej było dobrać kartę</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins two wrong moves of one hand.</extracomment>
        <translation> i </translation>
    </message>
    <message>
        <source>every move was the best</source>
        <extracomment>Part of a hand read by a screen reader.</extracomment>
        <translation>każdy ruch był najlepszy</translation>
    </message>
    <message>
        <source>Hand %1, %2, bet %3: %4, %5</source>
        <extracomment>A hand read by a screen reader: its number, when, the bet, the moves, the result.</extracomment>
        <translation>Rozdanie %1, %2, stawka %3: %4, %5</translation>
    </message>
    <message>
        <source>Hand %1, %2, bet %3: %4, %5, cost %6</source>
        <extracomment>A hand read by a screen reader: its number, when, the bet, the wrong moves, the result and what the wrong moves cost.</extracomment>
        <translation>Rozdanie %1, %2, stawka %3: %4, %5, koszt %6</translation>
    </message>
    <message>
        <source>Stop on %1</source>
        <extracomment>A Stop pressed on these points.</extracomment>
        <translation>Pas przy %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Stopped on %1 with %2</source>
        <extracomment>A decision read by a screen reader: the points and the cards then.</extracomment>
        <translation>Pas przy %1, na ręce %2</translation>
    </message>
    <message>
        <source>%1: %2; the best move.</source>
        <extracomment>A decision read by a screen reader whose move was the best.</extracomment>
        <translation>%1: %2; to najlepszy ruch.</translation>
    </message>
    <message>
        <source>another card was better</source>
        <translation>lepiej było dobrać kartę</translation>
    </message>
    <message>
        <source>stopping was better</source>
        <translation>lepiej było spasować</translation>
    </message>
    <message>
        <source>%1: %2; %3, cost %4.</source>
        <extracomment>A decision read by a screen reader that was not the best move, with its cost.</extracomment>
        <translation>%1: %2; %3, koszt %4.</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <extracomment>When a hand was settled, this year: a QDateTime format, e.g. &quot;5 Mar 14:03&quot;. d day, M month&apos;s number, MMM its short name, HH:mm the time. Write it as dates are written in your language.</extracomment>
        <translation>d MMM HH:mm</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <translation>d MMM yyyy HH:mm</translation>
    </message>
    <message>
        <source>you took another card on %1 where stopping was better</source>
        <extracomment>Part of a hand read by a screen reader: a wrong More card.</extracomment>
        <translation>kolejna karta przy %1, choć lepiej było spasować</translation>
    </message>
    <message>
        <source>no choice to make</source>
        <extracomment>Part of a hand read by a screen reader: the first two cards made 20 or 21.</extracomment>
        <translation>nie było wyboru</translation>
    </message>
    <message>
        <source>won %1 to %2</source>
        <translation>wygrana %1 do %2</translation>
    </message>
    <message>
        <source>lost %1 to %2</source>
        <extracomment>Part of a hand read by a screen reader: the player&apos;s points, then the computer&apos;s.</extracomment>
        <translation>przegrana %1 do %2</translation>
    </message>
    <message>
        <source>Another card on %1</source>
        <extracomment>A More card pressed on these points: the move another card.</extracomment>
        <translation>Kolejna karta przy %1</translation>
    </message>
    <message>
        <source>Another card</source>
        <extracomment>The best move of a decision.</extracomment>
        <translation>Kolejna karta</translation>
    </message>
    <message>
        <source>Took another card on %1 with %2</source>
        <translation>Kolejna karta przy %1, na ręce %2</translation>
    </message>
    <message>
        <source>stopping had a %1 chance to win, another card %2</source>
        <extracomment>A decision read by a screen reader: each move&apos;s chance to win (not winnings), e.g. &quot;stopping had a 36.70% chance to win, another card 39.90%&quot;.</extracomment>
        <translation>szansa na wygraną: pas %1, kolejna karta %2</translation>
    </message>
</context>
<context>
    <name>HistoryExportDialog</name>
    <message>
        <source>Export history</source>
        <translation>Eksport historii</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The kind of file in the file dialog of Export history.</extracomment>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>Nie udało się wyeksportować historii: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hand(s) written to %1, and their decisions to %2.</source>
        <extracomment>After Export history: how many hands were written, and the two files.</extracomment>
        <translation>
            <numerusform>%Ln rozdanie zapisano w %1, a jego decyzje w %2.</numerusform>
            <numerusform>%Ln rozdania zapisano w %1, a ich decyzje w %2.</numerusform>
            <numerusform>%Ln rozdań zapisano w %1, a ich decyzje w %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history cannot be saved in %1, so the hands you play now are not being recorded. The game itself goes on as usual.</source>
        <translation>Nie można zapisać historii rozdań w %1, więc bieżące rozdania nie są rejestrowane. Sama gra toczy się normalnie.</translation>
    </message>
    <message>
        <source>The file %1 belongs to another program, so your game history could not be kept in it. It was renamed %2 with its contents left as they were; a new history has been started.</source>
        <translation>Plik %1 należy do innego programu, więc nie można w nim prowadzić historii rozdań. Zmieniono jego nazwę na %2 bez zmiany zawartości; rozpoczęto nową historię.</translation>
    </message>
    <message>
        <source>Your game history in %1 was damaged and could not be read. It was renamed %2 with its contents left as they were; a new history has been started.</source>
        <translation>Historia rozdań w pliku %1 jest uszkodzona i nie da się jej odczytać. Zmieniono nazwę pliku na %2 bez zmiany zawartości; rozpoczęto nową historię.</translation>
    </message>
    <message>
        <source>Your game history in %1 was made by a newer version of Kestrune. It is kept as it is, and the hands you play now are not being recorded.</source>
        <translation>Historia rozdań w %1 została utworzona przez nowszą wersję Kestrune. Pozostaje bez zmian, a rozdania, które grasz teraz, nie są zapisywane.</translation>
    </message>
    <message>
        <source>Your game history in %1 cannot be written to, so the hands you play now are not being recorded. The hands already kept can still be seen in Statistics.</source>
        <translation>Do historii rozdań w %1 nie można zapisywać, więc rozdania, które grasz teraz, nie są zapisywane. Zapisane już rozdania nadal widać w oknie Statystyki.</translation>
    </message>
</context>
<context>
    <name>MistakeText</name>
    <message numerus="yes">
        <source>Stopping on %n had a %1 chance to win; another card had %2. Cost %3.</source>
        <extracomment>Said after a hand in which stopping was the wrong move. %1 and %2 are chances to win, not winnings: stopping&apos;s, then the better chance of another card; %3 is what stopping cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Pas przy %n punkcie: szansa na wygraną %1; kolejna karta dawała %2. Koszt: %3.</numerusform>
            <numerusform>Pas przy %n punktach: szansa na wygraną %1; kolejna karta dawała %2. Koszt: %3.</numerusform>
            <numerusform>Pas przy %n punktach: szansa na wygraną %1; kolejna karta dawała %2. Koszt: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another card on %n had a %1 chance to win; stopping had %2. Cost %3.</source>
        <extracomment>Said after a hand in which another card was the wrong move. %1 and %2 are chances to win, not winnings: another card&apos;s, then the better chance of stopping; %3 is what the card cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Kolejna karta przy %n punkcie: szansa na wygraną %1; pas dawał %2. Koszt: %3.</numerusform>
            <numerusform>Kolejna karta przy %n punktach: szansa na wygraną %1; pas dawał %2. Koszt: %3.</numerusform>
            <numerusform>Kolejna karta przy %n punktach: szansa na wygraną %1; pas dawał %2. Koszt: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoneyLineWords</name>
    <message>
        <source>Started with %1; no hand played yet.</source>
        <extracomment>A game&apos;s money line without a hand played yet.</extracomment>
        <translation>Na początku %1; nie rozegrano jeszcze żadnego rozdania.</translation>
    </message>
    <message numerus="yes">
        <source>Started with %1, ended with %2 after %Ln hand(s).</source>
        <extracomment>A game&apos;s money line in words: the money at the start and at the end.</extracomment>
        <translation>
            <numerusform>Na początku %1, na końcu %2 po %Ln rozdaniu.</numerusform>
            <numerusform>Na początku %1, na końcu %2 po %Ln rozdaniach.</numerusform>
            <numerusform>Na początku %1, na końcu %2 po %Ln rozdaniach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lowest %1, at the start.</source>
        <extracomment>The least money of a game was the money it started with.</extracomment>
        <translation>Najmniej: %1, na początku.</translation>
    </message>
    <message>
        <source>Lowest %1, after hand %2.</source>
        <extracomment>The least money of a game and the hand after which the player had it.</extracomment>
        <translation>Najmniej: %1, po rozdaniu nr %2.</translation>
    </message>
    <message>
        <source>Highest %1, at the start.</source>
        <extracomment>The most money of a game was the money it started with.</extracomment>
        <translation>Najwięcej: %1, na początku.</translation>
    </message>
    <message>
        <source>Highest %1, after hand %2.</source>
        <extracomment>The most money of a game and the hand after which the player had it.</extracomment>
        <translation>Najwięcej: %1, po rozdaniu nr %2.</translation>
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
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>OddsText</name>
    <message numerus="yes">
        <source>Stopping on %n wins %1 of hands</source>
        <extracomment>After a hand: the share of hands that stopping on these points wins.</extracomment>
        <translation>
            <numerusform>Pas przy %n punkcie daje wygraną w %1 rozdań</numerusform>
            <numerusform>Pas przy %n punktach daje wygraną w %1 rozdań</numerusform>
            <numerusform>Pas przy %n punktach daje wygraną w %1 rozdań</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop: %1 to win · Another card: %2 to win, %3 over 21</source>
        <extracomment>The odds while the player draws: the chance to win on Stop, the chance to win with another card (and best play after it), and the chance that another card goes over 21. It must stay short: one line of the table, 728 pixels.</extracomment>
        <translation>Pas: wygrana %1 · Kolejna karta: wygrana %2, fura %3</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Hands on the totals you most often get wrong: %1.</source>
        <extracomment>The totals a practice deals, e.g. &quot;15, 16 and 17&quot;.</extracomment>
        <translation>Rozdania przy sumach, przy których mylisz się najczęściej: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cards: %1. %n points: stop, or another card?</source>
        <extracomment>The hand of a practice: its cards, then its points and the question.</extracomment>
        <translation>
            <numerusform>Karty: %1. %n punkt: pas czy kolejna karta?</numerusform>
            <numerusform>Karty: %1. %n punkty: pas czy kolejna karta?</numerusform>
            <numerusform>Karty: %1. %n punktów: pas czy kolejna karta?</numerusform>
        </translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Dobrze.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Źle.</translation>
    </message>
    <message>
        <source>Right answers: %1 of %2. In a row: %3 of %4.</source>
        <translation>Poprawne odpowiedzi: %1 z %2. Z rzędu: %3 z %4.</translation>
    </message>
    <message>
        <source>Ten right in a row: practice done. Right answers: %1 of %2.</source>
        <translation>Dziesięć poprawnych odpowiedzi z rzędu: trening zaliczony. Poprawne odpowiedzi: %1 z %2.</translation>
    </message>
    <message>
        <source>Practice ended. Right answers: %1 of %2.</source>
        <translation>Trening przerwany. Poprawne odpowiedzi: %1 z %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, %1 right (%2)</source>
        <extracomment>Practice answers kept, shown apart from the games: &quot;45 answers, 38 right (84.4%)&quot;.</extracomment>
        <translation>
            <numerusform>%n odpowiedź, poprawnych %1 (%2)</numerusform>
            <numerusform>%n odpowiedzi, poprawnych %1 (%2)</numerusform>
            <numerusform>%n odpowiedzi, poprawnych %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No mistakes recorded yet: hands on 14 to 17 points, where stopping looks safe.</source>
        <extracomment>Practice with no mistakes kept to go by.</extracomment>
        <translation>Brak zapisanych błędów: rozdania przy 14–17 punktach, gdzie pas wydaje się bezpieczny.</translation>
    </message>
    <message numerus="yes">
        <source>On %n points stopping has a %1 chance to win, another card %2.</source>
        <extracomment>Both chances to win of a practice hand (chances, not winnings), e.g. &quot;On 15 points stopping has a 36.7% chance to win, another card 41.2%.&quot;</extracomment>
        <translation>
            <numerusform>Przy %n punkcie szansa na wygraną: pas %1, kolejna karta %2.</numerusform>
            <numerusform>Przy %n punktach szansa na wygraną: pas %1, kolejna karta %2.</numerusform>
            <numerusform>Przy %n punktach szansa na wygraną: pas %1, kolejna karta %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No practice yet: Game &gt; Practice deals hands on the totals you most often get wrong.</source>
        <extracomment>In Statistics, before any practice: where to find it. A menu path is written with &quot;&gt;&quot; between its items, as the game&apos;s guide writes it.</extracomment>
        <translation>Nie było jeszcze treningu: Gra &gt; Trening rozdaje karty przy sumach, przy których mylisz się najczęściej.</translation>
    </message>
</context>
<context>
    <name>ProgressWords</name>
    <message>
        <source>One game so far: %1 of your decisions were the best move, at a cost of %2.</source>
        <extracomment>Progress with a single game played: its share of best moves and their cost.</extracomment>
        <translation>Na razie jedna gra: %1 twoich decyzji to najlepszy ruch, koszt %2.</translation>
    </message>
    <message>
        <source>Best moves by blocks of %5 hands: %1 in the first, %2 in the last, best %3 in block %4.</source>
        <extracomment>%5 is how many hands a block holds: 100, or 1,000 in a long history.</extracomment>
        <translation>Najlepsze ruchy w blokach po %5 rozdań: %1 w pierwszym, %2 w ostatnim, najlepiej %3 w bloku %4.</translation>
    </message>
    <message>
        <source>Best moves by game: %1 in the first, %2 in the last, best %3 in game %4.</source>
        <translation>Najlepsze ruchy w kolejnych grach: %1 w pierwszej, %2 w ostatniej, najlepiej %3 w grze %4.</translation>
    </message>
    <message>
        <source>Cost %1 in the first, %2 in the last.</source>
        <translation>Koszt: na początku %1, na końcu %2.</translation>
    </message>
    <message>
        <source>You are getting better.</source>
        <translation>Grasz coraz lepiej.</translation>
    </message>
    <message>
        <source>You are getting worse.</source>
        <translation>Grasz coraz gorzej.</translation>
    </message>
    <message>
        <source>You are holding steady.</source>
        <translation>Grasz na stałym poziomie.</translation>
    </message>
</context>
<context>
    <name>SpokenTable</name>
    <message>
        <source>%1, %2 to %3.</source>
        <extracomment>The result with the player&apos;s points and the computer&apos;s, e.g. &quot;You WIN, 20 against 19.&quot;</extracomment>
        <translation>%1: %2 do %3.</translation>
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
            <numerusform>%n rozdanie</numerusform>
            <numerusform>%n rozdania</numerusform>
            <numerusform>%n rozdań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln decision(s)</source>
        <extracomment>The share of the player&apos;s decisions that were the best move, e.g. &quot;87.5% of 240 decisions&quot;.</extracomment>
        <translation>
            <numerusform>%1 z %Ln decyzji</numerusform>
            <numerusform>%1 z %Ln decyzji</numerusform>
            <numerusform>%1 z %Ln decyzji</numerusform>
        </translation>
    </message>
    <message>
        <source>none, every move was the best</source>
        <extracomment>Where the player most often left the best move: nowhere.</extracomment>
        <translation>brak, każdy ruch był najlepszy</translation>
    </message>
    <message numerus="yes">
        <source>You have played %Ln hand(s).</source>
        <extracomment>Read by a screen reader as the statistics window opens.</extracomment>
        <translation>
            <numerusform>Rozegrano %Ln rozdanie.</numerusform>
            <numerusform>Rozegrano %Ln rozdania.</numerusform>
            <numerusform>Rozegrano %Ln rozdań.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of your decisions were the best move.</source>
        <extracomment>Read by a screen reader as the statistics window opens, after the hands played.</extracomment>
        <translation>%1 twoich decyzji było najlepszym ruchem.</translation>
    </message>
    <message>
        <source>No hands have been played yet.</source>
        <translation>Nie rozegrano jeszcze żadnego rozdania.</translation>
    </message>
    <message>
        <source>No decisions have been recorded yet.</source>
        <translation>Nie zapisano jeszcze żadnej decyzji.</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>In place of the best money a finished game ended with.</extracomment>
        <translation>jeszcze brak</translation>
    </message>
    <message>
        <source>Current game, %1, %2</source>
        <extracomment>The game in play in the list of games: the player&apos;s name and money.</extracomment>
        <translation>Bieżąca gra, %1, %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A finished game in the list of games: when it started, the player&apos;s name and the money it ended with.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2, %3, unfinished</source>
        <extracomment>A game in the list of games that was not ended through Finish game: when it started, the player&apos;s name and the money after its last hand.</extracomment>
        <translation>%1, %2, %3, przerwana</translation>
    </message>
    <message numerus="yes">
        <source>stop on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: Stop on these points when another card was better, e.g. &quot;stop on 14–17, 23 times&quot;.</extracomment>
        <translation>
            <numerusform>pas przy %1, %Ln raz</numerusform>
            <numerusform>pas przy %1, %Ln razy</numerusform>
            <numerusform>pas przy %1, %Ln razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stop on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>pas przy %1–%2, %Ln raz</numerusform>
            <numerusform>pas przy %1–%2, %Ln razy</numerusform>
            <numerusform>pas przy %1–%2, %Ln razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: another card on these points when stopping was better, e.g. &quot;another card on 18–19, 2 times&quot;.</extracomment>
        <translation>
            <numerusform>kolejna karta przy %1, %Ln raz</numerusform>
            <numerusform>kolejna karta przy %1, %Ln razy</numerusform>
            <numerusform>kolejna karta przy %1, %Ln razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>kolejna karta przy %1–%2, %Ln raz</numerusform>
            <numerusform>kolejna karta przy %1–%2, %Ln razy</numerusform>
            <numerusform>kolejna karta przy %1–%2, %Ln razy</numerusform>
        </translation>
    </message>
    <message>
        <source>Your hand history could not be read.</source>
        <translation>Nie udało się odczytać historii rozdań.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Wersja 2.0</translation>
    </message>
    <message>
        <source>© 2026 Kestrune developers</source>
        <translation>© 2026 autorzy Kestrune</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licencja MIT</translation>
    </message>
</context>
<context>
    <name>TErrBox</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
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
        <translation>Pieniądze:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pieniądze</translation>
    </message>
    <message>
        <source>Bet:</source>
        <translation>Stawka:</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Stawka</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Gracz:</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>Twoje punkty</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Komputer:</translation>
    </message>
    <message>
        <source>Computer&apos;s points</source>
        <translation>Punkty komputera</translation>
    </message>
    <message>
        <source>More card</source>
        <translation>Dobierz kartę</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Restart current game</source>
        <translation>Zacznij grę od nowa</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Zakończ grę</translation>
    </message>
    <message>
        <source>Cards back</source>
        <translation>Rewers kart</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor stołu</translation>
    </message>
    <message>
        <source>Show odds</source>
        <translation>Pokazuj szanse</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Point out mistakes</source>
        <translation>Wskazuj błędy</translation>
    </message>
</context>
<context>
    <name>TNameBox</name>
    <message>
        <source>Your name:</source>
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Name must consists of not more than 10 symbols</source>
        <translation>Imię – najwyżej 10 znaków</translation>
    </message>
    <message>
        <source>Bet:</source>
        <translation>Stawka:</translation>
    </message>
    <message>
        <source>Введите целое число от 1 до 100</source>
        <extracomment>The bet box&apos;s hint: &quot;Enter a whole number from 1 to 100&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Wpisz liczbę całkowitą od 1 do 100</translation>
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
        <translation>Przegrana</translation>
    </message>
    <message>
        <source>Сыграем ещё?</source>
        <extracomment>The play-again question: &quot;Shall we play again?&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Gramy dalej?</translation>
    </message>
    <message>
        <source>Да</source>
        <extracomment>&quot;Yes&quot;, playing again. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Нет</source>
        <extracomment>&quot;No&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>TPracticeBox</name>
    <message>
        <source>Practice</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Another card</source>
        <translation>Dobierz kartę</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TPriceBox</name>
    <message>
        <source>Bet</source>
        <translation>Stawka</translation>
    </message>
    <message>
        <source>Введите целое число от 1 до 100</source>
        <extracomment>The bet box&apos;s hint: &quot;Enter a whole number from 1 to 100&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Wpisz liczbę całkowitą od 1 do 100</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TRecordsBox</name>
    <message>
        <source>High scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pieniądze</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Choose cards back</source>
        <translation>Wybierz rewers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Game rules</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>Each player is given 2 cards. His aim is to scrore 21 point. Player can get one or more cards. </source>
        <translation>Każdy gracz dostaje dwie karty. Celem gry jest zdobycie 21 punktów. Można dobrać</translation>
    </message>
    <message>
        <source>If he scores more than 21 point than he lose. If he has less than computer (but the computer</source>
        <translation>jedną kartę lub więcej. Kto przekroczy 21 punktów, przegrywa. Przegrywa też ten, kto ma</translation>
    </message>
    <message>
        <source>has even or less than 21 point) than the player lose. If you have straight away two ace -</source>
        <translation>mniej punktów niż komputer (jeśli komputer ma najwyżej 21). Jeśli od razu dostaniesz</translation>
    </message>
    <message>
        <source>YOU WIN.</source>
        <translation>dwa asy – WYGRYWASZ.</translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Wartość kart:</translation>
    </message>
    <message>
        <source>king - 4 points</source>
        <translation>król – 4 punkty</translation>
    </message>
    <message>
        <source>queen - 3 points</source>
        <translation>dama – 3 punkty</translation>
    </message>
    <message>
        <source>jack - 2 points</source>
        <translation>walet – 2 punkty</translation>
    </message>
    <message>
        <source>ace - 11 points,</source>
        <translation>as – 11 punktów,</translation>
    </message>
    <message>
        <source>and so on.</source>
        <translation>pozostałe karty – według liczby oczek.</translation>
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
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>All your games</source>
        <translation>Wszystkie twoje gry</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Rozegrane gry:</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Rozegrane rozdania:</translation>
    </message>
    <message>
        <source>Hands won:</source>
        <translation>Wygrane rozdania:</translation>
    </message>
    <message>
        <source>Hands lost:</source>
        <translation>Przegrane rozdania:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Odsetek wygranych:</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>Wygrane pieniądze:</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>Przegrane pieniądze:</translation>
    </message>
    <message>
        <source>Biggest win in a hand:</source>
        <translation>Największa wygrana w rozdaniu:</translation>
    </message>
    <message>
        <source>Biggest loss in a hand:</source>
        <translation>Największa przegrana w rozdaniu:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Najdłuższa seria wygranych:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Najdłuższa seria przegranych:</translation>
    </message>
    <message>
        <source>Your decisions</source>
        <translation>Twoje decyzje</translation>
    </message>
    <message>
        <source>Best move chosen:</source>
        <translation>Wybór najlepszego ruchu:</translation>
    </message>
    <message>
        <source>Expected cost:</source>
        <translation>Oczekiwany koszt:</translation>
    </message>
    <message>
        <source>Your money, hand by hand</source>
        <translation>Twoje pieniądze rozdanie po rozdaniu</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Twoje postępy</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Your hands…</source>
        <translation>Twoje rozdania…</translation>
    </message>
    <message>
        <source>Export history…</source>
        <translation>Eksportuj historię…</translation>
    </message>
    <message>
        <source>Win rate with best play:</source>
        <translation>Odsetek wygranych (najlepsza gra):</translation>
    </message>
    <message>
        <source>Most money at a game&apos;s end:</source>
        <translation>Najlepszy wynik gry:</translation>
    </message>
    <message>
        <source>Most common mistake:</source>
        <translation>Najczęstszy błąd:</translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation>Wyzeruj statystyki…</translation>
    </message>
</context>
<context>
    <name>TYourHandsBox</name>
    <message>
        <source>Your hands</source>
        <translation>Twoje rozdania</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Pokaż:</translation>
    </message>
    <message>
        <source>All hands</source>
        <translation>Wszystkie rozdania</translation>
    </message>
    <message>
        <source>Only hands with a mistake</source>
        <translation>Tylko rozdania z błędem</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Gra:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;Hands, newest first</source>
        <translation>&amp;Rozdania, od najnowszych</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Table</source>
        <translation>Stół</translation>
    </message>
    <message>
        <source>No cards.</source>
        <translation>Brak kart.</translation>
    </message>
    <message>
        <source>Computer&apos;s hand</source>
        <translation>Karty komputera</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Twoje karty</translation>
    </message>
    <message>
        <source>Cards: %1.</source>
        <extracomment>The cards of the hand, e.g. &quot;Cards: nine of diamonds, king of spades.&quot;</extracomment>
        <translation>Na ręce: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Points: %n.</source>
        <translation>
            <numerusform>Punkty: %n.</numerusform>
            <numerusform>Punkty: %n.</numerusform>
            <numerusform>Punkty: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pack: %1.</source>
        <translation>Rewers talii: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The computer is over 21.</source>
        <translation>Komputer ma furę.</translation>
    </message>
    <message>
        <source>Over 21.</source>
        <translation>Fura.</translation>
    </message>
</context>
<context>
    <name>kestrune::TAboutBox</name>
    <message>
        <source>Build %1</source>
        <translation>Kompilacja %1</translation>
    </message>
</context>
<context>
    <name>kestrune::TErrBox</name>
    <message>
        <source>Name contains from 1 to 10 symbols!           </source>
        <translation>Imię musi mieć od 1 do 10 znaków!                    </translation>
    </message>
    <message>
        <source>Value must be from 1 to 100!        </source>
        <translation>Stawka musi wynosić od 1 do 100!                    </translation>
    </message>
    <message>
        <source>You entered nonnumeric value!                     </source>
        <translation>To nie jest liczba!                                   </translation>
    </message>
    <message>
        <source>You can&apos;t bet more than you have!               </source>
        <translation>Nie możesz postawić więcej, niż masz!                 </translation>
    </message>
</context>
<context>
    <name>kestrune::TForm1</name>
    <message>
        <source>You WIN</source>
        <translation>Wygrywasz</translation>
    </message>
    <message>
        <source>You LOSE</source>
        <translation>Przegrywasz</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Rozdaj</translation>
    </message>
    <message>
        <source>More card</source>
        <translation>Dobierz kartę</translation>
    </message>
    <message>
        <source>The color of the text.</source>
        <translation>Kolor tekstu.</translation>
    </message>
    <message>
        <source>The color of the table.</source>
        <translation>Kolor stołu.</translation>
    </message>
</context>
<context>
    <name>kestrune::THandListModel</name>
    <message>
        <source>Hand</source>
        <extracomment>Column of the list of hands: the hand&apos;s number.</extracomment>
        <translation>Rozdanie</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column of the list of hands: the game&apos;s number.</extracomment>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Stawka</translation>
    </message>
    <message>
        <source>Your cards</source>
        <extracomment>Column of the list of hands: the player&apos;s cards and points.</extracomment>
        <translation>Twoje karty</translation>
    </message>
    <message>
        <source>Computer&apos;s cards</source>
        <extracomment>Column of the list of hands: the computer&apos;s cards and points.</extracomment>
        <translation>Karty komputera</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Your moves</source>
        <extracomment>Column of the list of hands: each move, marked right or wrong.</extracomment>
        <translation>Twoje ruchy</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>Column of the list of hands: what the wrong moves cost in expectation.</extracomment>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the list of hands: when it was settled.</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Money after hand</source>
        <extracomment>Column of the list of hands: the money after the hand.</extracomment>
        <translation>Stan po rozdaniu</translation>
    </message>
</context>
<context>
    <name>kestrune::TMoneyChart</name>
    <message>
        <source>Your money, hand by hand</source>
        <extracomment>The name of the chart of a game&apos;s money, for a screen reader.</extracomment>
        <translation>Twoje pieniądze rozdanie po rozdaniu</translation>
    </message>
</context>
<context>
    <name>kestrune::TNameBox</name>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Enter your name and your bet.</source>
        <translation>Wpisz imię i stawkę.</translation>
    </message>
</context>
<context>
    <name>kestrune::TProgressChart</name>
    <message>
        <source>Your progress</source>
        <extracomment>The name of the chart of the player&apos;s progress, for a screen reader.</extracomment>
        <translation>Twoje postępy</translation>
    </message>
    <message numerus="yes">
        <source>%Ln blocks of %1 hands</source>
        <extracomment>%1 is how many hands a block holds: 100, or 1,000 in a long history.</extracomment>
        <translation>
            <numerusform>%Ln blok po %1 rozdań</numerusform>
            <numerusform>%Ln bloki po %1 rozdań</numerusform>
            <numerusform>%Ln bloków po %1 rozdań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games</source>
        <translation>
            <numerusform>%Ln gra</numerusform>
            <numerusform>%Ln gry</numerusform>
            <numerusform>%Ln gier</numerusform>
        </translation>
    </message>
    <message>
        <source>solid: best moves; dashed: their cost</source>
        <extracomment>Below the progress chart: which line is which.</extracomment>
        <translation>ciągła: najlepsze ruchy; przerywana: ich koszt</translation>
    </message>
</context>
<context>
    <name>kestrune::TRecordsBox</name>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>%1 is not enough for the table.</source>
        <translation>Z %1 nie trafisz na listę najlepszych wyników.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One place of the high-score table, said: place, name, money, e.g. &quot;1: Ann, 250$&quot;</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Your %1 is in place %2.</source>
        <translation>Z %1 zajmujesz %2. miejsce.</translation>
    </message>
</context>
<context>
    <name>kestrune::TRubBox</name>
    <message>
        <source>%1 of %2, in use</source>
        <extracomment>A card back&apos;s place among the twelve in the chooser, e.g. &quot;3 of 12&quot;</extracomment>
        <translation>%1 z %2, wybrany</translation>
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
        <translation>Zerowanie statystyk</translation>
    </message>
    <message>
        <source>Forget every game and hand you have played? The statistics start again from zero, and this cannot be undone.</source>
        <translation>Usunąć wszystkie rozegrane gry i rozdania? Statystyki zaczną się od zera, a tego nie da się cofnąć.</translation>
    </message>
    <message>
        <source>The statistics could not be reset: your hand history could not be changed.</source>
        <translation>Nie udało się wyzerować statystyk: nie można było zmienić historii rozdań.</translation>
    </message>
</context>
<context>
    <name>kestrune::TYourHandsBox</name>
    <message>
        <source>Move</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Best move</source>
        <translation>Najlepszy ruch</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Wszystkie gry</translation>
    </message>
    <message>
        <source>&amp;Decisions</source>
        <extracomment>Above the decisions of the hand chosen in the list, when none is chosen.</extracomment>
        <translation>&amp;Decyzje</translation>
    </message>
    <message>
        <source>&amp;Decisions of hand %1</source>
        <translation>&amp;Decyzje rozdania %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hand(s)</source>
        <extracomment>How many hands the list holds, e.g. &quot;1,000,000 hands&quot;.</extracomment>
        <translation>
            <numerusform>%Ln rozdanie</numerusform>
            <numerusform>%Ln rozdania</numerusform>
            <numerusform>%Ln rozdań</numerusform>
        </translation>
    </message>
    <message>
        <source>Your cards at the time</source>
        <extracomment>Column of a hand&apos;s decisions: the cards and points when the move was made.</extracomment>
        <translation>Karty w chwili decyzji</translation>
    </message>
    <message>
        <source>Chance to win on Stop</source>
        <extracomment>Column of a hand&apos;s decisions: the chance to win (not winnings) on stopping.</extracomment>
        <translation>Szansa przy pasie</translation>
    </message>
    <message>
        <source>Chance to win on another card</source>
        <extracomment>Column of a hand&apos;s decisions: the chance to win (not winnings) on another card.</extracomment>
        <translation>Szansa z kolejną kartą</translation>
    </message>
    <message>
        <source>No hands with mistakes.</source>
        <extracomment>In place of the list of hands when the chosen filter leaves none.</extracomment>
        <translation>Brak rozdań z błędami.</translation>
    </message>
    <message>
        <source>&amp;Decisions of hand %1: no choice to make</source>
        <translation>&amp;Decyzje rozdania %1: nie było wyboru</translation>
    </message>
</context>
</TS>
