<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>BetBox</name>
    <message>
        <source>Bet</source>
        <translation>Ставка</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>ace of clubs</source>
        <translation>туз треф</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>двійка треф</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>трійка треф</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>четвірка треф</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>п’ятірка треф</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>шістка треф</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>сімка треф</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>вісімка треф</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>дев’ятка треф</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>десятка треф</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>валет треф</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>дама треф</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>король треф</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>туз бубон</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>двійка бубон</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>трійка бубон</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>четвірка бубон</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>п’ятірка бубон</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>шістка бубон</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>сімка бубон</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>вісімка бубон</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>дев’ятка бубон</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>десятка бубон</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>валет бубон</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>дама бубон</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>король бубон</translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <translation>туз чирв</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>двійка чирв</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>трійка чирв</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>четвірка чирв</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>п’ятірка чирв</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>шістка чирв</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>сімка чирв</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>вісімка чирв</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>дев’ятка чирв</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>десятка чирв</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>валет чирв</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>дама чирв</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>король чирв</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>туз пік</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>двійка пік</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>трійка пік</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>четвірка пік</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>п’ятірка пік</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>шістка пік</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>сімка пік</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>вісімка пік</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>дев’ятка пік</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>десятка пік</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>валет пік</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>дама пік</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>король пік</translation>
    </message>
    <message>
        <source>aqua and teal streaks of light</source>
        <translation>бірюзові й синьо-зелені промені світла</translation>
    </message>
    <message>
        <source>red sand dune under a blue sky with a moon</source>
        <translation>червона дюна під синім небом з місяцем</translation>
    </message>
    <message>
        <source>blue sky with white clouds</source>
        <translation>синє небо з білими хмарами</translation>
    </message>
    <message>
        <source>green toy frog on orange</source>
        <translation>зелена іграшкова жабка на помаранчевому тлі</translation>
    </message>
    <message>
        <source>beach with palm trees</source>
        <translation>пляж із пальмами</translation>
    </message>
    <message>
        <source>orange, amber and yellow stripes</source>
        <translation>помаранчеві, бурштинові й жовті смуги</translation>
    </message>
    <message>
        <source>astronaut over the Earth</source>
        <translation>космонавт над Землею</translation>
    </message>
    <message>
        <source>magenta glow with pink lights</source>
        <translation>пурпурове сяйво з рожевими вогниками</translation>
    </message>
    <message>
        <source>mosaic of light-blue squares</source>
        <translation>мозаїка з блакитних квадратів</translation>
    </message>
    <message>
        <source>red swirl on white</source>
        <translation>червоний вир на білому тлі</translation>
    </message>
    <message>
        <source>striped fish in blue water</source>
        <translation>смугаста рибка в синій воді</translation>
    </message>
    <message>
        <source>pale green with gray-teal dots</source>
        <translation>блідо-зелена в сіро-бірюзовий горошок</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не є цілим числом</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Неправильний тип параметра «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не вдалося записати параметр «%1»</translation>
    </message>
</context>
<context>
    <name>HandTexts</name>
    <message>
        <source>A</source>
        <extracomment>The ace in a card&apos;s short name, as in &quot;A♠&quot;.</extracomment>
        <translation>Т</translation>
    </message>
    <message>
        <source>J</source>
        <extracomment>The jack in a card&apos;s short name, as in &quot;J♠&quot;.</extracomment>
        <translation>В</translation>
    </message>
    <message>
        <source>Q</source>
        <extracomment>The queen in a card&apos;s short name, as in &quot;Q♠&quot;.</extracomment>
        <translation>Д</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>The king in a card&apos;s short name, as in &quot;K♠&quot;.</extracomment>
        <translation>К</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>Cards and their points, e.g. &quot;9♦ K♠ 5♣ (18)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>won</source>
        <extracomment>A hand&apos;s result in the list of hands.</extracomment>
        <translation>виграш</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>програш</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A move marked right (the best one) or wrong, e.g. &quot;Stop on 17 ✗&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>you stopped on %1 where another card was better</source>
        <extracomment>Part of a hand read by a screen reader: a wrong Stop.</extracomment>
        <translation>ви зупинилися на %1, хоча краще було взяти ще карту</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins two wrong moves of one hand.</extracomment>
        <translation> і </translation>
    </message>
    <message>
        <source>every move was the best</source>
        <extracomment>Part of a hand read by a screen reader.</extracomment>
        <translation>усі ходи були найкращими</translation>
    </message>
    <message>
        <source>Hand %1, %2, bet %3: %4, %5</source>
        <extracomment>A hand read by a screen reader: its number, when, the bet, the moves, the result.</extracomment>
        <translation>Роздача %1, %2, ставка %3: %4, %5</translation>
    </message>
    <message>
        <source>Hand %1, %2, bet %3: %4, %5, cost %6</source>
        <extracomment>A hand read by a screen reader: its number, when, the bet, the wrong moves, the result and what the wrong moves cost.</extracomment>
        <translation>Роздача %1, %2, ставка %3: %4, %5, втрати %6</translation>
    </message>
    <message>
        <source>Stop on %1</source>
        <extracomment>A Stop pressed on these points.</extracomment>
        <translation>Зупинка на %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинка</translation>
    </message>
    <message>
        <source>Stopped on %1 with %2</source>
        <extracomment>A decision read by a screen reader: the points and the cards then.</extracomment>
        <translation>Зупинка на %1, на руках %2</translation>
    </message>
    <message>
        <source>%1: %2; the best move.</source>
        <extracomment>A decision read by a screen reader whose move was the best.</extracomment>
        <translation>%1: %2; це найкращий хід.</translation>
    </message>
    <message>
        <source>another card was better</source>
        <translation>краще було взяти ще карту</translation>
    </message>
    <message>
        <source>stopping was better</source>
        <translation>краще було зупинитися</translation>
    </message>
    <message>
        <source>%1: %2; %3, cost %4.</source>
        <extracomment>A decision read by a screen reader that was not the best move, with its cost.</extracomment>
        <translation>%1: %2; %3, втрати %4.</translation>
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
        <translation>ви взяли ще карту на %1, хоча краще було зупинитися</translation>
    </message>
    <message>
        <source>no choice to make</source>
        <extracomment>Part of a hand read by a screen reader: the first two cards made 20 or 21.</extracomment>
        <translation>вибирати не було з чого</translation>
    </message>
    <message>
        <source>won %1 to %2</source>
        <translation>виграш, %1 проти %2</translation>
    </message>
    <message>
        <source>lost %1 to %2</source>
        <extracomment>Part of a hand read by a screen reader: the player&apos;s points, then the computer&apos;s.</extracomment>
        <translation>програш, %1 проти %2</translation>
    </message>
    <message>
        <source>Another card on %1</source>
        <extracomment>A More card pressed on these points: the move another card.</extracomment>
        <translation>Ще карта на %1</translation>
    </message>
    <message>
        <source>Another card</source>
        <extracomment>The best move of a decision.</extracomment>
        <translation>Ще карта</translation>
    </message>
    <message>
        <source>Took another card on %1 with %2</source>
        <translation>Ще карта на %1, на руках %2</translation>
    </message>
    <message>
        <source>stopping had a %1 chance to win, another card %2</source>
        <extracomment>A decision read by a screen reader: each move&apos;s chance to win (not winnings), e.g. &quot;stopping had a 36.70% chance to win, another card 39.90%&quot;.</extracomment>
        <translation>шанс на виграш: зупинка — %1, ще карта — %2</translation>
    </message>
</context>
<context>
    <name>HistoryExportDialog</name>
    <message>
        <source>Export history</source>
        <translation>Експорт історії</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The kind of file in the file dialog of Export history.</extracomment>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>Не вдалося експортувати історію: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hand(s) written to %1, and their decisions to %2.</source>
        <extracomment>After Export history: how many hands were written, and the two files.</extracomment>
        <translation>
            <numerusform>%Ln роздачу записано до %1, а рішення — до %2.</numerusform>
            <numerusform>%Ln роздачі записано до %1, а рішення — до %2.</numerusform>
            <numerusform>%Ln роздач записано до %1, а рішення — до %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history cannot be saved in %1, so the hands you play now are not being recorded. The game itself goes on as usual.</source>
        <translation>Не вдається зберегти історію роздач у %1, тож нові роздачі не записуються. Сама гра триває як звичайно.</translation>
    </message>
    <message>
        <source>The file %1 belongs to another program, so your game history could not be kept in it. It was renamed %2 with its contents left as they were; a new history has been started.</source>
        <translation>Файл %1 належить іншій програмі, тому вести в ньому історію роздач не можна. Його перейменовано на %2, а вміст залишився без змін; розпочато нову історію.</translation>
    </message>
    <message>
        <source>Your game history in %1 was damaged and could not be read. It was renamed %2 with its contents left as they were; a new history has been started.</source>
        <translation>Історію роздач у файлі %1 пошкоджено, і її не вдається прочитати. Файл перейменовано на %2, його вміст залишився без змін; розпочато нову історію.</translation>
    </message>
    <message>
        <source>Your game history in %1 was made by a newer version of Kestrune. It is kept as it is, and the hands you play now are not being recorded.</source>
        <translation>Історію роздач у файлі %1 створено новішою версією Kestrune. Вона лишається як є, а роздачі, які ви граєте зараз, не записуються.</translation>
    </message>
    <message>
        <source>Your game history in %1 cannot be written to, so the hands you play now are not being recorded. The hands already kept can still be seen in Statistics.</source>
        <translation>До історії роздач у файлі %1 не можна записувати, тож роздачі, які ви граєте зараз, не записуються. Уже збережені роздачі й далі видно у вікні «Статистика».</translation>
    </message>
</context>
<context>
    <name>MistakeText</name>
    <message numerus="yes">
        <source>Stopping on %n had a %1 chance to win; another card had %2. Cost %3.</source>
        <extracomment>Said after a hand in which stopping was the wrong move. %1 and %2 are chances to win, not winnings: stopping&apos;s, then the better chance of another card; %3 is what stopping cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Зупинка на %n: шанс на виграш %1; ще карта дала б %2. Втрати: %3.</numerusform>
            <numerusform>Зупинка на %n: шанс на виграш %1; ще карта дала б %2. Втрати: %3.</numerusform>
            <numerusform>Зупинка на %n: шанс на виграш %1; ще карта дала б %2. Втрати: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another card on %n had a %1 chance to win; stopping had %2. Cost %3.</source>
        <extracomment>Said after a hand in which another card was the wrong move. %1 and %2 are chances to win, not winnings: another card&apos;s, then the better chance of stopping; %3 is what the card cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Ще карта на %n: шанс на виграш %1; зупинка дала б %2. Втрати: %3.</numerusform>
            <numerusform>Ще карта на %n: шанс на виграш %1; зупинка дала б %2. Втрати: %3.</numerusform>
            <numerusform>Ще карта на %n: шанс на виграш %1; зупинка дала б %2. Втрати: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoneyLineWords</name>
    <message>
        <source>Started with %1; no hand played yet.</source>
        <extracomment>A game&apos;s money line without a hand played yet.</extracomment>
        <translation>На початку %1; ще не зіграно жодної роздачі.</translation>
    </message>
    <message numerus="yes">
        <source>Started with %1, ended with %2 after %Ln hand(s).</source>
        <extracomment>A game&apos;s money line in words: the money at the start and at the end.</extracomment>
        <translation>
            <numerusform>На початку %1, після %Ln роздачі — %2.</numerusform>
            <numerusform>На початку %1, після %Ln роздач — %2.</numerusform>
            <numerusform>На початку %1, після %Ln роздач — %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lowest %1, at the start.</source>
        <extracomment>The least money of a game was the money it started with.</extracomment>
        <translation>Найменше — %1, на початку.</translation>
    </message>
    <message>
        <source>Lowest %1, after hand %2.</source>
        <extracomment>The least money of a game and the hand after which the player had it.</extracomment>
        <translation>Найменше — %1, після %2-ї роздачі.</translation>
    </message>
    <message>
        <source>Highest %1, at the start.</source>
        <extracomment>The most money of a game was the money it started with.</extracomment>
        <translation>Найбільше — %1, на початку.</translation>
    </message>
    <message>
        <source>Highest %1, after hand %2.</source>
        <extracomment>The most money of a game and the hand after which the player had it.</extracomment>
        <translation>Найбільше — %1, після %2-ї роздачі.</translation>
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
            <numerusform>Зупинившись на %n, ви виграєте %1 роздач</numerusform>
            <numerusform>Зупинившись на %n, ви виграєте %1 роздач</numerusform>
            <numerusform>Зупинившись на %n, ви виграєте %1 роздач</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop: %1 to win · Another card: %2 to win, %3 over 21</source>
        <extracomment>The odds while the player draws: the chance to win on Stop, the chance to win with another card (and best play after it), and the chance that another card goes over 21. It must stay short: one line of the table, 728 pixels.</extracomment>
        <translation>Стоп: виграш %1 · Ще карта: виграш %2, перебір %3</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Hands on the totals you most often get wrong: %1.</source>
        <extracomment>The totals a practice deals, e.g. &quot;15, 16 and 17&quot;.</extracomment>
        <translation>Роздачі із сумами, на яких ви найчастіше помиляєтеся: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cards: %1. %n points: stop, or another card?</source>
        <extracomment>The hand of a practice: its cards, then its points and the question.</extracomment>
        <translation>
            <numerusform>Карти: %1. %n очко: стоп чи ще карту?</numerusform>
            <numerusform>Карти: %1. %n очки: стоп чи ще карту?</numerusform>
            <numerusform>Карти: %1. %n очок: стоп чи ще карту?</numerusform>
        </translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Правильно.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Неправильно.</translation>
    </message>
    <message>
        <source>Right answers: %1 of %2. In a row: %3 of %4.</source>
        <translation>Правильних відповідей: %1 з %2. Поспіль: %3 з %4.</translation>
    </message>
    <message>
        <source>Ten right in a row: practice done. Right answers: %1 of %2.</source>
        <translation>Десять правильних поспіль: тренування завершено. Правильних відповідей: %1 з %2.</translation>
    </message>
    <message>
        <source>Practice ended. Right answers: %1 of %2.</source>
        <translation>Тренування перервано. Правильних відповідей: %1 з %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, %1 right (%2)</source>
        <extracomment>Practice answers kept, shown apart from the games: &quot;45 answers, 38 right (84.4%)&quot;.</extracomment>
        <translation>
            <numerusform>%n відповідь, правильних %1 (%2)</numerusform>
            <numerusform>%n відповіді, правильних %1 (%2)</numerusform>
            <numerusform>%n відповідей, правильних %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No mistakes recorded yet: hands on 14 to 17 points, where stopping looks safe.</source>
        <extracomment>Practice with no mistakes kept to go by.</extracomment>
        <translation>Помилок поки що не записано: роздачі при 14–17 очках, де зупинка здається безпечною.</translation>
    </message>
    <message numerus="yes">
        <source>On %n points stopping has a %1 chance to win, another card %2.</source>
        <extracomment>Both chances to win of a practice hand (chances, not winnings), e.g. &quot;On 15 points stopping has a 36.7% chance to win, another card 41.2%.&quot;</extracomment>
        <translation>
            <numerusform>При %n очку шанс на виграш: зупинка — %1, ще карта — %2.</numerusform>
            <numerusform>При %n очках шанс на виграш: зупинка — %1, ще карта — %2.</numerusform>
            <numerusform>При %n очках шанс на виграш: зупинка — %1, ще карта — %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No practice yet: Game &gt; Practice deals hands on the totals you most often get wrong.</source>
        <extracomment>In Statistics, before any practice: where to find it. A menu path is written with &quot;&gt;&quot; between its items, as the game&apos;s guide writes it.</extracomment>
        <translation>Тренувань ще не було: у меню «Гра» &gt; «Тренування» можна потренуватися на сумах очок, на яких ви найчастіше помиляєтеся.</translation>
    </message>
</context>
<context>
    <name>ProgressWords</name>
    <message>
        <source>One game so far: %1 of your decisions were the best move, at a cost of %2.</source>
        <extracomment>Progress with a single game played: its share of best moves and their cost.</extracomment>
        <translation>Поки що одна гра: найкращим ходом було %1 ваших рішень, втрати %2.</translation>
    </message>
    <message>
        <source>Best moves by blocks of %5 hands: %1 in the first, %2 in the last, best %3 in block %4.</source>
        <extracomment>%5 is how many hands a block holds: 100, or 1,000 in a long history.</extracomment>
        <translation>Найкращі ходи за блоками по %5 роздач: %1 у першому, %2 в останньому, найкраще %3 у блоці %4.</translation>
    </message>
    <message>
        <source>Best moves by game: %1 in the first, %2 in the last, best %3 in game %4.</source>
        <translation>Найкращі ходи за іграми: %1 у першій, %2 в останній, найкраще %3 у грі %4.</translation>
    </message>
    <message>
        <source>Cost %1 in the first, %2 in the last.</source>
        <translation>Втрати: спочатку %1, наприкінці %2.</translation>
    </message>
    <message>
        <source>You are getting better.</source>
        <translation>Ви граєте дедалі краще.</translation>
    </message>
    <message>
        <source>You are getting worse.</source>
        <translation>Ви граєте дедалі гірше.</translation>
    </message>
    <message>
        <source>You are holding steady.</source>
        <translation>Ви граєте стабільно.</translation>
    </message>
</context>
<context>
    <name>SpokenTable</name>
    <message>
        <source>%1, %2 to %3.</source>
        <extracomment>The result with the player&apos;s points and the computer&apos;s, e.g. &quot;You WIN, 20 against 19.&quot;</extracomment>
        <translation>%1: %2 проти %3.</translation>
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
            <numerusform>%n роздача</numerusform>
            <numerusform>%n роздачі</numerusform>
            <numerusform>%n роздач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln decision(s)</source>
        <extracomment>The share of the player&apos;s decisions that were the best move, e.g. &quot;87.5% of 240 decisions&quot;.</extracomment>
        <translation>
            <numerusform>%1 з %Ln рішення</numerusform>
            <numerusform>%1 з %Ln рішень</numerusform>
            <numerusform>%1 з %Ln рішень</numerusform>
        </translation>
    </message>
    <message>
        <source>none, every move was the best</source>
        <extracomment>Where the player most often left the best move: nowhere.</extracomment>
        <translation>немає, усі ходи були найкращими</translation>
    </message>
    <message numerus="yes">
        <source>You have played %Ln hand(s).</source>
        <extracomment>Read by a screen reader as the statistics window opens.</extracomment>
        <translation>
            <numerusform>Ви зіграли %Ln роздачу.</numerusform>
            <numerusform>Ви зіграли %Ln роздачі.</numerusform>
            <numerusform>Ви зіграли %Ln роздач.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of your decisions were the best move.</source>
        <extracomment>Read by a screen reader as the statistics window opens, after the hands played.</extracomment>
        <translation>Найкращим ходом було %1 ваших рішень.</translation>
    </message>
    <message>
        <source>No hands have been played yet.</source>
        <translation>Ще не зіграно жодної роздачі.</translation>
    </message>
    <message>
        <source>No decisions have been recorded yet.</source>
        <translation>Ще не записано жодного рішення.</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>In place of the best money a finished game ended with.</extracomment>
        <translation>поки що немає</translation>
    </message>
    <message>
        <source>Current game, %1, %2</source>
        <extracomment>The game in play in the list of games: the player&apos;s name and money.</extracomment>
        <translation>Поточна гра, %1, %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A finished game in the list of games: when it started, the player&apos;s name and the money it ended with.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2, %3, unfinished</source>
        <extracomment>A game in the list of games that was not ended through Finish game: when it started, the player&apos;s name and the money after its last hand.</extracomment>
        <translation>%1, %2, %3, перервана</translation>
    </message>
    <message numerus="yes">
        <source>stop on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: Stop on these points when another card was better, e.g. &quot;stop on 14–17, 23 times&quot;.</extracomment>
        <translation>
            <numerusform>зупинка на %1 (%Ln раз)</numerusform>
            <numerusform>зупинка на %1 (%Ln рази)</numerusform>
            <numerusform>зупинка на %1 (%Ln разів)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stop on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>зупинка на %1–%2 (%Ln раз)</numerusform>
            <numerusform>зупинка на %1–%2 (%Ln рази)</numerusform>
            <numerusform>зупинка на %1–%2 (%Ln разів)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: another card on these points when stopping was better, e.g. &quot;another card on 18–19, 2 times&quot;.</extracomment>
        <translation>
            <numerusform>ще карта на %1 (%Ln раз)</numerusform>
            <numerusform>ще карта на %1 (%Ln рази)</numerusform>
            <numerusform>ще карта на %1 (%Ln разів)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>ще карта на %1–%2 (%Ln раз)</numerusform>
            <numerusform>ще карта на %1–%2 (%Ln рази)</numerusform>
            <numerusform>ще карта на %1–%2 (%Ln разів)</numerusform>
        </translation>
    </message>
    <message>
        <source>Your hand history could not be read.</source>
        <translation>Не вдалося прочитати історію роздач.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Версія 2.0</translation>
    </message>
    <message>
        <source>© 2026 Kestrune developers</source>
        <translation>© 2026 автори Kestrune</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Ліцензія MIT</translation>
    </message>
</context>
<context>
    <name>TErrBox</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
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
        <translation>Гроші:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Гроші</translation>
    </message>
    <message>
        <source>Bet:</source>
        <translation>Ставка:</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Гравець:</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>Ваші очки</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Комп’ютер:</translation>
    </message>
    <message>
        <source>Computer&apos;s points</source>
        <translation>Очки комп’ютера</translation>
    </message>
    <message>
        <source>More card</source>
        <translation>Ще карту</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Restart current game</source>
        <translation>Почати гру наново</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Завершити гру</translation>
    </message>
    <message>
        <source>Cards back</source>
        <translation>Сорочка карт</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Колір столу</translation>
    </message>
    <message>
        <source>Show odds</source>
        <translation>Показувати шанси</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Тренування</translation>
    </message>
    <message>
        <source>Point out mistakes</source>
        <translation>Вказувати на помилки</translation>
    </message>
</context>
<context>
    <name>TNameBox</name>
    <message>
        <source>Your name:</source>
        <translation>Ваше ім’я:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Name must consists of not more than 10 symbols</source>
        <translation>Ім’я — не довше за 10 символів</translation>
    </message>
    <message>
        <source>Bet:</source>
        <translation>Ставка:</translation>
    </message>
    <message>
        <source>Введите целое число от 1 до 100</source>
        <extracomment>The bet box&apos;s hint: &quot;Enter a whole number from 1 to 100&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Введіть ціле число від 1 до 100</translation>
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
        <translation>Ви програли</translation>
    </message>
    <message>
        <source>Сыграем ещё?</source>
        <extracomment>The play-again question: &quot;Shall we play again?&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Зіграємо ще?</translation>
    </message>
    <message>
        <source>Да</source>
        <extracomment>&quot;Yes&quot;, playing again. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Так</translation>
    </message>
    <message>
        <source>Нет</source>
        <extracomment>&quot;No&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>TPracticeBox</name>
    <message>
        <source>Practice</source>
        <translation>Тренування</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Another card</source>
        <translation>Ще карту</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>TPriceBox</name>
    <message>
        <source>Bet</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Введите целое число от 1 до 100</source>
        <extracomment>The bet box&apos;s hint: &quot;Enter a whole number from 1 to 100&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Введіть ціле число від 1 до 100</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TRecordsBox</name>
    <message>
        <source>High scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Місце</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Гроші</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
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
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Choose cards back</source>
        <translation>Вибір сорочки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Game rules</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>Each player is given 2 cards. His aim is to scrore 21 point. Player can get one or more cards. </source>
        <translation>Кожному гравцеві здають дві карти. Мета гри — набрати 21 очко. Можна взяти ще карту</translation>
    </message>
    <message>
        <source>If he scores more than 21 point than he lose. If he has less than computer (but the computer</source>
        <translation>чи кілька. Хто набрав понад 21 очко, програє. Програє і той, у кого менше</translation>
    </message>
    <message>
        <source>has even or less than 21 point) than the player lose. If you have straight away two ace -</source>
        <translation>очок, ніж у комп’ютера (якщо комп’ютер не перебрав). Якщо вам одразу прийшли</translation>
    </message>
    <message>
        <source>YOU WIN.</source>
        <translation>два тузи — ВИ ВИГРАЛИ.</translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Вартість карт:</translation>
    </message>
    <message>
        <source>king - 4 points</source>
        <translation>король — 4 очки</translation>
    </message>
    <message>
        <source>queen - 3 points</source>
        <translation>дама — 3 очки</translation>
    </message>
    <message>
        <source>jack - 2 points</source>
        <translation>валет — 2 очки</translation>
    </message>
    <message>
        <source>ace - 11 points,</source>
        <translation>туз — 11 очок,</translation>
    </message>
    <message>
        <source>and so on.</source>
        <translation>решта карт — за номіналом.</translation>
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
        <translation>Статистика</translation>
    </message>
    <message>
        <source>All your games</source>
        <translation>Усі ваші ігри</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Зіграно ігор:</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Зіграно роздач:</translation>
    </message>
    <message>
        <source>Hands won:</source>
        <translation>Виграно роздач:</translation>
    </message>
    <message>
        <source>Hands lost:</source>
        <translation>Програно роздач:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Частка виграшів:</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>Виграно грошей:</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>Програно грошей:</translation>
    </message>
    <message>
        <source>Biggest win in a hand:</source>
        <translation>Найбільший виграш за роздачу:</translation>
    </message>
    <message>
        <source>Biggest loss in a hand:</source>
        <translation>Найбільший програш за роздачу:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Найдовша серія перемог:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Найдовша серія поразок:</translation>
    </message>
    <message>
        <source>Your decisions</source>
        <translation>Ваші рішення</translation>
    </message>
    <message>
        <source>Best move chosen:</source>
        <translation>Обрано найкращий хід:</translation>
    </message>
    <message>
        <source>Expected cost:</source>
        <translation>Очікувані втрати:</translation>
    </message>
    <message>
        <source>Your money, hand by hand</source>
        <translation>Ваші гроші від роздачі до роздачі</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Ваш поступ</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Тренування</translation>
    </message>
    <message>
        <source>Your hands…</source>
        <translation>Ваші роздачі…</translation>
    </message>
    <message>
        <source>Export history…</source>
        <translation>Експорт історії…</translation>
    </message>
    <message>
        <source>Win rate with best play:</source>
        <translation>Частка виграшів за найкращої гри:</translation>
    </message>
    <message>
        <source>Most money at a game&apos;s end:</source>
        <translation>Найкращий підсумок гри:</translation>
    </message>
    <message>
        <source>Most common mistake:</source>
        <translation>Найчастіша помилка:</translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation>Скинути статистику…</translation>
    </message>
</context>
<context>
    <name>TYourHandsBox</name>
    <message>
        <source>Your hands</source>
        <translation>Ваші роздачі</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Показати:</translation>
    </message>
    <message>
        <source>All hands</source>
        <translation>Усі роздачі</translation>
    </message>
    <message>
        <source>Only hands with a mistake</source>
        <translation>Лише роздачі з помилкою</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Гра:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>&amp;Hands, newest first</source>
        <translation>&amp;Роздачі, спершу нові</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Table</source>
        <translation>Стіл</translation>
    </message>
    <message>
        <source>No cards.</source>
        <translation>Карт немає.</translation>
    </message>
    <message>
        <source>Computer&apos;s hand</source>
        <translation>Карти комп’ютера</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Ваші карти</translation>
    </message>
    <message>
        <source>Cards: %1.</source>
        <extracomment>The cards of the hand, e.g. &quot;Cards: nine of diamonds, king of spades.&quot;</extracomment>
        <translation>На руках: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Points: %n.</source>
        <translation>
            <numerusform>Очки: %n.</numerusform>
            <numerusform>Очки: %n.</numerusform>
            <numerusform>Очки: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pack: %1.</source>
        <translation>Сорочка: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The computer is over 21.</source>
        <translation>У комп’ютера перебір.</translation>
    </message>
    <message>
        <source>Over 21.</source>
        <translation>Перебір.</translation>
    </message>
</context>
<context>
    <name>kestrune::TAboutBox</name>
    <message>
        <source>Build %1</source>
        <translation>Збірка %1</translation>
    </message>
</context>
<context>
    <name>kestrune::TErrBox</name>
    <message>
        <source>Name contains from 1 to 10 symbols!           </source>
        <translation>Ім’я має містити від 1 до 10 символів!                </translation>
    </message>
    <message>
        <source>Value must be from 1 to 100!        </source>
        <translation>Ставка має бути від 1 до 100!                        </translation>
    </message>
    <message>
        <source>You entered nonnumeric value!                     </source>
        <translation>Ви ввели не число!                                </translation>
    </message>
    <message>
        <source>You can&apos;t bet more than you have!               </source>
        <translation>Не можна поставити більше, ніж у вас є!              </translation>
    </message>
</context>
<context>
    <name>kestrune::TForm1</name>
    <message>
        <source>You WIN</source>
        <translation>Ви виграли</translation>
    </message>
    <message>
        <source>You LOSE</source>
        <translation>Ви програли</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Роздати</translation>
    </message>
    <message>
        <source>More card</source>
        <translation>Ще карту</translation>
    </message>
    <message>
        <source>The color of the text.</source>
        <translation>Колір тексту.</translation>
    </message>
    <message>
        <source>The color of the table.</source>
        <translation>Колір столу.</translation>
    </message>
</context>
<context>
    <name>kestrune::THandListModel</name>
    <message>
        <source>Hand</source>
        <extracomment>Column of the list of hands: the hand&apos;s number.</extracomment>
        <translation>Роздача</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column of the list of hands: the game&apos;s number.</extracomment>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Your cards</source>
        <extracomment>Column of the list of hands: the player&apos;s cards and points.</extracomment>
        <translation>Ваші карти</translation>
    </message>
    <message>
        <source>Computer&apos;s cards</source>
        <extracomment>Column of the list of hands: the computer&apos;s cards and points.</extracomment>
        <translation>Карти комп’ютера</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Your moves</source>
        <extracomment>Column of the list of hands: each move, marked right or wrong.</extracomment>
        <translation>Ваші ходи</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>Column of the list of hands: what the wrong moves cost in expectation.</extracomment>
        <translation>Втрати</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the list of hands: when it was settled.</extracomment>
        <translation>Час</translation>
    </message>
    <message>
        <source>Money after hand</source>
        <extracomment>Column of the list of hands: the money after the hand.</extracomment>
        <translation>Гроші після роздачі</translation>
    </message>
</context>
<context>
    <name>kestrune::TMoneyChart</name>
    <message>
        <source>Your money, hand by hand</source>
        <extracomment>The name of the chart of a game&apos;s money, for a screen reader.</extracomment>
        <translation>Ваші гроші від роздачі до роздачі</translation>
    </message>
</context>
<context>
    <name>kestrune::TNameBox</name>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Enter your name and your bet.</source>
        <translation>Введіть ім’я та ставку.</translation>
    </message>
</context>
<context>
    <name>kestrune::TProgressChart</name>
    <message>
        <source>Your progress</source>
        <extracomment>The name of the chart of the player&apos;s progress, for a screen reader.</extracomment>
        <translation>Ваш поступ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln blocks of %1 hands</source>
        <extracomment>%1 is how many hands a block holds: 100, or 1,000 in a long history.</extracomment>
        <translation>
            <numerusform>%Ln блок по %1 роздач</numerusform>
            <numerusform>%Ln блоки по %1 роздач</numerusform>
            <numerusform>%Ln блоків по %1 роздач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games</source>
        <translation>
            <numerusform>%Ln гра</numerusform>
            <numerusform>%Ln гри</numerusform>
            <numerusform>%Ln ігор</numerusform>
        </translation>
    </message>
    <message>
        <source>solid: best moves; dashed: their cost</source>
        <extracomment>Below the progress chart: which line is which.</extracomment>
        <translation>суцільна: найкращі ходи; пунктир: втрати</translation>
    </message>
</context>
<context>
    <name>kestrune::TRecordsBox</name>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>%1 is not enough for the table.</source>
        <translation>З %1 до таблиці рекордів не потрапити.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One place of the high-score table, said: place, name, money, e.g. &quot;1: Ann, 250$&quot;</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Your %1 is in place %2.</source>
        <translation>З %1 ви на %2-му місці.</translation>
    </message>
</context>
<context>
    <name>kestrune::TRubBox</name>
    <message>
        <source>%1 of %2, in use</source>
        <extracomment>A card back&apos;s place among the twelve in the chooser, e.g. &quot;3 of 12&quot;</extracomment>
        <translation>%1 з %2, вибрана</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
</context>
<context>
    <name>kestrune::TStatisticsBox</name>
    <message>
        <source>Reset statistics</source>
        <translation>Скидання статистики</translation>
    </message>
    <message>
        <source>Forget every game and hand you have played? The statistics start again from zero, and this cannot be undone.</source>
        <translation>Видалити відомості про всі зіграні ігри й роздачі? Статистика почнеться з нуля, і скасувати це буде неможливо.</translation>
    </message>
    <message>
        <source>The statistics could not be reset: your hand history could not be changed.</source>
        <translation>Не вдалося скинути статистику: історію роздач не вдалося змінити.</translation>
    </message>
</context>
<context>
    <name>kestrune::TYourHandsBox</name>
    <message>
        <source>Move</source>
        <translation>Хід</translation>
    </message>
    <message>
        <source>Best move</source>
        <translation>Найкращий хід</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Втрати</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Усі ігри</translation>
    </message>
    <message>
        <source>&amp;Decisions</source>
        <extracomment>Above the decisions of the hand chosen in the list, when none is chosen.</extracomment>
        <translation>Р&amp;ішення</translation>
    </message>
    <message>
        <source>&amp;Decisions of hand %1</source>
        <translation>Р&amp;ішення роздачі %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hand(s)</source>
        <extracomment>How many hands the list holds, e.g. &quot;1,000,000 hands&quot;.</extracomment>
        <translation>
            <numerusform>%Ln роздача</numerusform>
            <numerusform>%Ln роздачі</numerusform>
            <numerusform>%Ln роздач</numerusform>
        </translation>
    </message>
    <message>
        <source>Your cards at the time</source>
        <extracomment>Column of a hand&apos;s decisions: the cards and points when the move was made.</extracomment>
        <translation>Карти на той момент</translation>
    </message>
    <message>
        <source>Chance to win on Stop</source>
        <extracomment>Column of a hand&apos;s decisions: the chance to win (not winnings) on stopping.</extracomment>
        <translation>Шанс при зупинці</translation>
    </message>
    <message>
        <source>Chance to win on another card</source>
        <extracomment>Column of a hand&apos;s decisions: the chance to win (not winnings) on another card.</extracomment>
        <translation>Шанс із ще однією картою</translation>
    </message>
    <message>
        <source>No hands with mistakes.</source>
        <extracomment>In place of the list of hands when the chosen filter leaves none.</extracomment>
        <translation>Роздач із помилками немає.</translation>
    </message>
    <message>
        <source>&amp;Decisions of hand %1: no choice to make</source>
        <translation>Р&amp;ішення роздачі %1: вибирати не було з чого</translation>
    </message>
</context>
</TS>
