<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <source>aqua and teal streaks of light</source>
        <translation>бирюзовые и сине-зелёные полосы света</translation>
    </message>
    <message>
        <source>red sand dune under a blue sky with a moon</source>
        <translation>красная дюна под синим небом с луной</translation>
    </message>
    <message>
        <source>blue sky with white clouds</source>
        <translation>голубое небо с белыми облаками</translation>
    </message>
    <message>
        <source>green toy frog on orange</source>
        <translation>зелёная игрушечная лягушка на оранжевом фоне</translation>
    </message>
    <message>
        <source>beach with palm trees</source>
        <translation>пляж с пальмами</translation>
    </message>
    <message>
        <source>orange, amber and yellow stripes</source>
        <translation>оранжевые, янтарные и жёлтые полосы</translation>
    </message>
    <message>
        <source>astronaut over the Earth</source>
        <translation>космонавт над Землёй</translation>
    </message>
    <message>
        <source>magenta glow with pink lights</source>
        <translation>пурпурное сияние с розовыми огоньками</translation>
    </message>
    <message>
        <source>mosaic of light-blue squares</source>
        <translation>мозаика из голубых квадратов</translation>
    </message>
    <message>
        <source>red swirl on white</source>
        <translation>красная спираль на белом фоне</translation>
    </message>
    <message>
        <source>striped fish in blue water</source>
        <translation>полосатая рыбка в синей воде</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>туз треф</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>двойка треф</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>тройка треф</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>четвёрка треф</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>пятёрка треф</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>шестёрка треф</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>семёрка треф</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>восьмёрка треф</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>девятка треф</translation>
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
        <translation>туз бубен</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>двойка бубен</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>тройка бубен</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>четвёрка бубен</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>пятёрка бубен</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>шестёрка бубен</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>семёрка бубен</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>восьмёрка бубен</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>девятка бубен</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>десятка бубен</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>валет бубен</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>дама бубен</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>король бубен</translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <translation>туз червей</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>двойка червей</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>тройка червей</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>четвёрка червей</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>пятёрка червей</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>шестёрка червей</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>семёрка червей</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>восьмёрка червей</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>девятка червей</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>десятка червей</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>валет червей</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>дама червей</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>король червей</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>туз пик</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>двойка пик</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>тройка пик</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>четвёрка пик</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>пятёрка пик</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>шестёрка пик</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>семёрка пик</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>восьмёрка пик</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>девятка пик</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>десятка пик</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>валет пик</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>дама пик</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>король пик</translation>
    </message>
    <message>
        <source>pale green with gray-teal dots</source>
        <translation>бледно-зелёная в серо-бирюзовый горошек</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Неверный тип параметра «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось записать параметр «%1»</translation>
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
        <translation>выигрыш</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>проигрыш</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A move marked right (the best one) or wrong, e.g. &quot;Stop on 17 ✗&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>you stopped on %1 where another card was better</source>
        <extracomment>Part of a hand read by a screen reader: a wrong Stop.</extracomment>
        <translation>вы остановились на %1, хотя лучше было взять ещё карту</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins two wrong moves of one hand.</extracomment>
        <translation> и </translation>
    </message>
    <message>
        <source>every move was the best</source>
        <extracomment>Part of a hand read by a screen reader.</extracomment>
        <translation>все ходы были лучшими</translation>
    </message>
    <message>
        <source>Hand %1, %2, bet %3: %4, %5</source>
        <extracomment>A hand read by a screen reader: its number, when, the bet, the moves, the result.</extracomment>
        <translation>Раздача %1, %2, ставка %3: %4, %5</translation>
    </message>
    <message>
        <source>Hand %1, %2, bet %3: %4, %5, cost %6</source>
        <extracomment>A hand read by a screen reader: its number, when, the bet, the wrong moves, the result and what the wrong moves cost.</extracomment>
        <translation>Раздача %1, %2, ставка %3: %4, %5, потери %6</translation>
    </message>
    <message>
        <source>Stop on %1</source>
        <extracomment>A Stop pressed on these points.</extracomment>
        <translation>Стоп на %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stopped on %1 with %2</source>
        <extracomment>A decision read by a screen reader: the points and the cards then.</extracomment>
        <translation>Остановились на %1, на руках %2</translation>
    </message>
    <message>
        <source>%1: %2; the best move.</source>
        <extracomment>A decision read by a screen reader whose move was the best.</extracomment>
        <translation>%1: %2; лучший ход.</translation>
    </message>
    <message>
        <source>another card was better</source>
        <translation>лучше было взять ещё карту</translation>
    </message>
    <message>
        <source>stopping was better</source>
        <translation>лучше было остановиться</translation>
    </message>
    <message>
        <source>%1: %2; %3, cost %4.</source>
        <extracomment>A decision read by a screen reader that was not the best move, with its cost.</extracomment>
        <translation>%1: %2; %3, потери %4.</translation>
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
        <translation>вы взяли ещё карту на %1, хотя лучше было остановиться</translation>
    </message>
    <message>
        <source>no choice to make</source>
        <extracomment>Part of a hand read by a screen reader: the first two cards made 20 or 21.</extracomment>
        <translation>выбирать было нечего</translation>
    </message>
    <message>
        <source>won %1 to %2</source>
        <translation>выигрыш, %1 против %2</translation>
    </message>
    <message>
        <source>lost %1 to %2</source>
        <extracomment>Part of a hand read by a screen reader: the player&apos;s points, then the computer&apos;s.</extracomment>
        <translation>проигрыш, %1 против %2</translation>
    </message>
    <message>
        <source>Another card on %1</source>
        <extracomment>A More card pressed on these points: the move another card.</extracomment>
        <translation>Ещё карта на %1</translation>
    </message>
    <message>
        <source>Another card</source>
        <extracomment>The best move of a decision.</extracomment>
        <translation>Ещё карта</translation>
    </message>
    <message>
        <source>Took another card on %1 with %2</source>
        <translation>Взяли ещё карту на %1, на руках %2</translation>
    </message>
    <message>
        <source>stopping had a %1 chance to win, another card %2</source>
        <extracomment>A decision read by a screen reader: each move&apos;s chance to win (not winnings), e.g. &quot;stopping had a 36.70% chance to win, another card 39.90%&quot;.</extracomment>
        <translation>шанс на выигрыш: стоп — %1, ещё карта — %2</translation>
    </message>
</context>
<context>
    <name>HistoryExportDialog</name>
    <message>
        <source>Export history</source>
        <translation>Экспорт истории</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The kind of file in the file dialog of Export history.</extracomment>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>Не удалось экспортировать историю: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hand(s) written to %1, and their decisions to %2.</source>
        <extracomment>After Export history: how many hands were written, and the two files.</extracomment>
        <translation>
            <numerusform>%Ln раздача записана в %1, а её решения — в %2.</numerusform>
            <numerusform>%Ln раздачи записаны в %1, а их решения — в %2.</numerusform>
            <numerusform>%Ln раздач записано в %1, а их решения — в %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>Your game history cannot be saved in %1, so the hands you play now are not being recorded. The game itself goes on as usual.</source>
        <translation>Историю раздач не удаётся сохранить в %1, поэтому сейчас она не ведётся. Сама игра идёт как обычно.</translation>
    </message>
    <message>
        <source>The file %1 belongs to another program, so your game history could not be kept in it. It was renamed %2 with its contents left as they were; a new history has been started.</source>
        <translation>Файл %1 принадлежит другой программе, поэтому вести в нём историю раздач нельзя. Он переименован в %2, его содержимое осталось прежним; начата новая история.</translation>
    </message>
    <message>
        <source>Your game history in %1 was damaged and could not be read. It was renamed %2 with its contents left as they were; a new history has been started.</source>
        <translation>История раздач в файле %1 повреждена и не читается. Файл переименован в %2, его содержимое осталось прежним; начата новая история.</translation>
    </message>
    <message>
        <source>Your game history in %1 was made by a newer version of Kestrune. It is kept as it is, and the hands you play now are not being recorded.</source>
        <translation>История раздач в файле %1 создана более новой версией Kestrune. Она остаётся как есть, а раздачи, которые вы играете сейчас, не записываются.</translation>
    </message>
    <message>
        <source>Your game history in %1 cannot be written to, so the hands you play now are not being recorded. The hands already kept can still be seen in Statistics.</source>
        <translation>В историю раздач в файле %1 нельзя записывать, поэтому раздачи, которые вы играете сейчас, не записываются. Уже сохранённые раздачи по-прежнему видны в окне «Статистика».</translation>
    </message>
</context>
<context>
    <name>MistakeText</name>
    <message numerus="yes">
        <source>Stopping on %n had a %1 chance to win; another card had %2. Cost %3.</source>
        <extracomment>Said after a hand in which stopping was the wrong move. %1 and %2 are chances to win, not winnings: stopping&apos;s, then the better chance of another card; %3 is what stopping cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Стоп на %n: шанс на выигрыш %1, с ещё одной картой было бы %2. Потери: %3.</numerusform>
            <numerusform>Стоп на %n: шанс на выигрыш %1, с ещё одной картой было бы %2. Потери: %3.</numerusform>
            <numerusform>Стоп на %n: шанс на выигрыш %1, с ещё одной картой было бы %2. Потери: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another card on %n had a %1 chance to win; stopping had %2. Cost %3.</source>
        <extracomment>Said after a hand in which another card was the wrong move. %1 and %2 are chances to win, not winnings: another card&apos;s, then the better chance of stopping; %3 is what the card cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Ещё карта на %n: шанс на выигрыш %1, при стопе было бы %2. Потери: %3.</numerusform>
            <numerusform>Ещё карта на %n: шанс на выигрыш %1, при стопе было бы %2. Потери: %3.</numerusform>
            <numerusform>Ещё карта на %n: шанс на выигрыш %1, при стопе было бы %2. Потери: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoneyLineWords</name>
    <message>
        <source>Started with %1; no hand played yet.</source>
        <extracomment>A game&apos;s money line without a hand played yet.</extracomment>
        <translation>Было %1; ни одной раздачи ещё не сыграно.</translation>
    </message>
    <message numerus="yes">
        <source>Started with %1, ended with %2 after %Ln hand(s).</source>
        <extracomment>A game&apos;s money line in words: the money at the start and at the end.</extracomment>
        <translation>
            <numerusform>Было %1, стало %2 за %Ln раздачу.</numerusform>
            <numerusform>Было %1, стало %2 за %Ln раздачи.</numerusform>
            <numerusform>Было %1, стало %2 за %Ln раздач.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lowest %1, at the start.</source>
        <extracomment>The least money of a game was the money it started with.</extracomment>
        <translation>Меньше всего — %1, в начале.</translation>
    </message>
    <message>
        <source>Lowest %1, after hand %2.</source>
        <extracomment>The least money of a game and the hand after which the player had it.</extracomment>
        <translation>Меньше всего — %1, после %2-й раздачи.</translation>
    </message>
    <message>
        <source>Highest %1, at the start.</source>
        <extracomment>The most money of a game was the money it started with.</extracomment>
        <translation>Больше всего — %1, в начале.</translation>
    </message>
    <message>
        <source>Highest %1, after hand %2.</source>
        <extracomment>The most money of a game and the hand after which the player had it.</extracomment>
        <translation>Больше всего — %1, после %2-й раздачи.</translation>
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
            <numerusform>Стоп на %n даёт выигрыш в %1 раздач</numerusform>
            <numerusform>Стоп на %n даёт выигрыш в %1 раздач</numerusform>
            <numerusform>Стоп на %n даёт выигрыш в %1 раздач</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop: %1 to win · Another card: %2 to win, %3 over 21</source>
        <extracomment>The odds while the player draws: the chance to win on Stop, the chance to win with another card (and best play after it), and the chance that another card goes over 21. It must stay short: one line of the table, 728 pixels.</extracomment>
        <translation>Стоп: выигрыш %1 · Ещё карта: выигрыш %2, перебор %3</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Hands on the totals you most often get wrong: %1.</source>
        <extracomment>The totals a practice deals, e.g. &quot;15, 16 and 17&quot;.</extracomment>
        <translation>Раздачи с суммами очков, на которых вы чаще всего ошибаетесь: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cards: %1. %n points: stop, or another card?</source>
        <extracomment>The hand of a practice: its cards, then its points and the question.</extracomment>
        <translation>
            <numerusform>На руках: %1. %n очко: стоп или ещё карту?</numerusform>
            <numerusform>На руках: %1. %n очка: стоп или ещё карту?</numerusform>
            <numerusform>На руках: %1. %n очков: стоп или ещё карту?</numerusform>
        </translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Верно.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Неверно.</translation>
    </message>
    <message>
        <source>Right answers: %1 of %2. In a row: %3 of %4.</source>
        <translation>Верных ответов: %1 из %2. Подряд: %3 из %4.</translation>
    </message>
    <message>
        <source>Ten right in a row: practice done. Right answers: %1 of %2.</source>
        <translation>Десять верных подряд: тренировка окончена. Верных ответов: %1 из %2.</translation>
    </message>
    <message>
        <source>Practice ended. Right answers: %1 of %2.</source>
        <translation>Тренировка прервана. Верных ответов: %1 из %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, %1 right (%2)</source>
        <extracomment>Practice answers kept, shown apart from the games: &quot;45 answers, 38 right (84.4%)&quot;.</extracomment>
        <translation>
            <numerusform>%n ответ, верных %1 (%2)</numerusform>
            <numerusform>%n ответа, верных %1 (%2)</numerusform>
            <numerusform>%n ответов, верных %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No mistakes recorded yet: hands on 14 to 17 points, where stopping looks safe.</source>
        <extracomment>Practice with no mistakes kept to go by.</extracomment>
        <translation>Записанных ошибок пока нет: раздачи при 14–17 очках, где остановка кажется безопасной.</translation>
    </message>
    <message numerus="yes">
        <source>On %n points stopping has a %1 chance to win, another card %2.</source>
        <extracomment>Both chances to win of a practice hand (chances, not winnings), e.g. &quot;On 15 points stopping has a 36.7% chance to win, another card 41.2%.&quot;</extracomment>
        <translation>
            <numerusform>При %n очке шанс на выигрыш: стоп — %1, ещё карта — %2.</numerusform>
            <numerusform>При %n очках шанс на выигрыш: стоп — %1, ещё карта — %2.</numerusform>
            <numerusform>При %n очках шанс на выигрыш: стоп — %1, ещё карта — %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No practice yet: Game &gt; Practice deals hands on the totals you most often get wrong.</source>
        <extracomment>In Statistics, before any practice: where to find it. A menu path is written with &quot;&gt;&quot; between its items, as the game&apos;s guide writes it.</extracomment>
        <translation>Тренировок ещё не было: в меню «Игра» &gt; «Тренировка» можно потренироваться на суммах очков, на которых вы чаще всего ошибаетесь.</translation>
    </message>
</context>
<context>
    <name>ProgressWords</name>
    <message>
        <source>One game so far: %1 of your decisions were the best move, at a cost of %2.</source>
        <extracomment>Progress with a single game played: its share of best moves and their cost.</extracomment>
        <translation>Пока одна игра: лучшим ходом было %1 ваших решений, потери %2.</translation>
    </message>
    <message>
        <source>Best moves by blocks of %5 hands: %1 in the first, %2 in the last, best %3 in block %4.</source>
        <extracomment>%5 is how many hands a block holds: 100, or 1,000 in a long history.</extracomment>
        <translation>Лучшие ходы по блокам из %5 раздач: %1 в первом, %2 в последнем, лучше всего — %3 в блоке %4.</translation>
    </message>
    <message>
        <source>Best moves by game: %1 in the first, %2 in the last, best %3 in game %4.</source>
        <translation>Лучшие ходы по играм: %1 в первой, %2 в последней, лучше всего — %3 в игре %4.</translation>
    </message>
    <message>
        <source>Cost %1 in the first, %2 in the last.</source>
        <translation>Потери: сначала %1, в конце %2.</translation>
    </message>
    <message>
        <source>You are getting better.</source>
        <translation>Вы играете всё лучше.</translation>
    </message>
    <message>
        <source>You are getting worse.</source>
        <translation>Вы играете всё хуже.</translation>
    </message>
    <message>
        <source>You are holding steady.</source>
        <translation>Ваш уровень не меняется.</translation>
    </message>
</context>
<context>
    <name>SpokenTable</name>
    <message>
        <source>%1, %2 to %3.</source>
        <extracomment>The result with the player&apos;s points and the computer&apos;s, e.g. &quot;You WIN, 20 against 19.&quot;</extracomment>
        <translation>%1: %2 против %3.</translation>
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
            <numerusform>%n раздача</numerusform>
            <numerusform>%n раздачи</numerusform>
            <numerusform>%n раздач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln decision(s)</source>
        <extracomment>The share of the player&apos;s decisions that were the best move, e.g. &quot;87.5% of 240 decisions&quot;.</extracomment>
        <translation>
            <numerusform>%1 из %Ln решения</numerusform>
            <numerusform>%1 из %Ln решений</numerusform>
            <numerusform>%1 из %Ln решений</numerusform>
        </translation>
    </message>
    <message>
        <source>none, every move was the best</source>
        <extracomment>Where the player most often left the best move: nowhere.</extracomment>
        <translation>нет, все ходы были лучшими</translation>
    </message>
    <message numerus="yes">
        <source>You have played %Ln hand(s).</source>
        <extracomment>Read by a screen reader as the statistics window opens.</extracomment>
        <translation>
            <numerusform>Вы сыграли %Ln раздачу.</numerusform>
            <numerusform>Вы сыграли %Ln раздачи.</numerusform>
            <numerusform>Вы сыграли %Ln раздач.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of your decisions were the best move.</source>
        <extracomment>Read by a screen reader as the statistics window opens, after the hands played.</extracomment>
        <translation>Лучшим ходом было %1 ваших решений.</translation>
    </message>
    <message>
        <source>No hands have been played yet.</source>
        <translation>Ещё не сыграно ни одной раздачи.</translation>
    </message>
    <message>
        <source>No decisions have been recorded yet.</source>
        <translation>Ещё не записано ни одного решения.</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>In place of the best money a finished game ended with.</extracomment>
        <translation>пока нет</translation>
    </message>
    <message>
        <source>Current game, %1, %2</source>
        <extracomment>The game in play in the list of games: the player&apos;s name and money.</extracomment>
        <translation>Текущая игра, %1, %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A finished game in the list of games: when it started, the player&apos;s name and the money it ended with.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2, %3, unfinished</source>
        <extracomment>A game in the list of games that was not ended through Finish game: when it started, the player&apos;s name and the money after its last hand.</extracomment>
        <translation>%1, %2, %3, прервана</translation>
    </message>
    <message numerus="yes">
        <source>stop on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: Stop on these points when another card was better, e.g. &quot;stop on 14–17, 23 times&quot;.</extracomment>
        <translation>
            <numerusform>стоп на %1 (%Ln раз)</numerusform>
            <numerusform>стоп на %1 (%Ln раза)</numerusform>
            <numerusform>стоп на %1 (%Ln раз)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stop on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>стоп на %1–%2 (%Ln раз)</numerusform>
            <numerusform>стоп на %1–%2 (%Ln раза)</numerusform>
            <numerusform>стоп на %1–%2 (%Ln раз)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: another card on these points when stopping was better, e.g. &quot;another card on 18–19, 2 times&quot;.</extracomment>
        <translation>
            <numerusform>ещё карта на %1 (%Ln раз)</numerusform>
            <numerusform>ещё карта на %1 (%Ln раза)</numerusform>
            <numerusform>ещё карта на %1 (%Ln раз)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>ещё карта на %1–%2 (%Ln раз)</numerusform>
            <numerusform>ещё карта на %1–%2 (%Ln раза)</numerusform>
            <numerusform>ещё карта на %1–%2 (%Ln раз)</numerusform>
        </translation>
    </message>
    <message>
        <source>Your hand history could not be read.</source>
        <translation>Не удалось прочитать историю раздач.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Версия 2.0</translation>
    </message>
    <message>
        <source>© 2026 Kestrune developers</source>
        <translation>© 2026 Авторы Kestrune</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Лицензия MIT</translation>
    </message>
</context>
<context>
    <name>TErrBox</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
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
        <translation>Деньги:</translation>
    </message>
    <message>
        <source>Bet:</source>
        <translation>Ставка:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Игрок:</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Компьютер:</translation>
    </message>
    <message>
        <source>More card</source>
        <translation>Ещё карту</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Restart current game</source>
        <translation>Начать игру заново</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Finish game</source>
        <translation>Закончить игру</translation>
    </message>
    <message>
        <source>Cards back</source>
        <translation>Рубашка карт</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет стола</translation>
    </message>
    <message>
        <source>Show odds</source>
        <translation>Показывать шансы</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Правила игры</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Деньги</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>Ваши очки</translation>
    </message>
    <message>
        <source>Computer&apos;s points</source>
        <translation>Очки компьютера</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <source>Point out mistakes</source>
        <translation>Указывать на ошибки</translation>
    </message>
</context>
<context>
    <name>TNameBox</name>
    <message>
        <source>Your name:</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Name must consists of not more than 10 symbols</source>
        <translation>Имя — не длиннее 10 символов</translation>
    </message>
    <message>
        <source>Bet:</source>
        <translation>Ставка:</translation>
    </message>
    <message>
        <source>Введите целое число от 1 до 100</source>
        <extracomment>The bet box&apos;s hint: &quot;Enter a whole number from 1 to 100&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Введите целое число от 1 до 100</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
</context>
<context>
    <name>TNewBox</name>
    <message>
        <source>Вы проиграли</source>
        <extracomment>The play-again dialog&apos;s title: &quot;You have lost&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Вы проиграли</translation>
    </message>
    <message>
        <source>Сыграем ещё?</source>
        <extracomment>The play-again question: &quot;Shall we play again?&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Сыграем ещё?</translation>
    </message>
    <message>
        <source>Да</source>
        <extracomment>&quot;Yes&quot;, playing again. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Да</translation>
    </message>
    <message>
        <source>Нет</source>
        <extracomment>&quot;No&quot;. Russian in the English program, which keeps it as it was; Russian keeps it word for word; other languages translate it.</extracomment>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>TPracticeBox</name>
    <message>
        <source>Practice</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Another card</source>
        <translation>Ещё карту</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Введите целое число от 1 до 100</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TRecordsBox</name>
    <message>
        <source>High scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Деньги</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
</context>
<context>
    <name>TRubBox</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Choose cards back</source>
        <translation>Выбор рубашки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Game rules</source>
        <translation>Правила игры</translation>
    </message>
    <message>
        <source>Each player is given 2 cards. His aim is to scrore 21 point. Player can get one or more cards. </source>
        <translation>Каждому игроку сдают две карты. Цель игры — набрать 21 очко. Можно добрать одну или</translation>
    </message>
    <message>
        <source>If he scores more than 21 point than he lose. If he has less than computer (but the computer</source>
        <translation>несколько карт. Набравший больше 21 очка проигрывает. Проигрывает и тот, у кого меньше</translation>
    </message>
    <message>
        <source>has even or less than 21 point) than the player lose. If you have straight away two ace -</source>
        <translation>очков, чем у компьютера (если у компьютера не больше 21 очка). Если вам сразу пришли</translation>
    </message>
    <message>
        <source>YOU WIN.</source>
        <translation>два туза — ВЫ ВЫИГРАЛИ.</translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Стоимость карт:</translation>
    </message>
    <message>
        <source>king - 4 points</source>
        <translation>король — 4 очка</translation>
    </message>
    <message>
        <source>queen - 3 points</source>
        <translation>дама — 3 очка</translation>
    </message>
    <message>
        <source>jack - 2 points</source>
        <translation>валет — 2 очка</translation>
    </message>
    <message>
        <source>ace - 11 points,</source>
        <translation>туз — 11 очков,</translation>
    </message>
    <message>
        <source>and so on.</source>
        <translation>остальные карты — по номиналу.</translation>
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
        <translation>Все ваши игры</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Сыграно игр:</translation>
    </message>
    <message>
        <source>Hands played:</source>
        <translation>Сыграно раздач:</translation>
    </message>
    <message>
        <source>Hands won:</source>
        <translation>Выиграно раздач:</translation>
    </message>
    <message>
        <source>Hands lost:</source>
        <translation>Проиграно раздач:</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Доля выигрышей:</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>Выиграно денег:</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>Проиграно денег:</translation>
    </message>
    <message>
        <source>Biggest win in a hand:</source>
        <translation>Наибольший выигрыш за раздачу:</translation>
    </message>
    <message>
        <source>Biggest loss in a hand:</source>
        <translation>Наибольший проигрыш за раздачу:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Самая длинная серия побед:</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Самая длинная серия поражений:</translation>
    </message>
    <message>
        <source>Your decisions</source>
        <translation>Ваши решения</translation>
    </message>
    <message>
        <source>Best move chosen:</source>
        <translation>Выбран лучший ход:</translation>
    </message>
    <message>
        <source>Expected cost:</source>
        <translation>Ожидаемые потери:</translation>
    </message>
    <message>
        <source>Your money, hand by hand</source>
        <translation>Ваши деньги по раздачам</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Ваш прогресс</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <source>Your hands…</source>
        <translation>Ваши раздачи…</translation>
    </message>
    <message>
        <source>Export history…</source>
        <translation>Экспорт истории…</translation>
    </message>
    <message>
        <source>Win rate with best play:</source>
        <translation>Доля выигрышей при лучшей игре:</translation>
    </message>
    <message>
        <source>Most money at a game&apos;s end:</source>
        <translation>Лучший итог игры:</translation>
    </message>
    <message>
        <source>Most common mistake:</source>
        <translation>Самая частая ошибка:</translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation>Сбросить статистику…</translation>
    </message>
</context>
<context>
    <name>TYourHandsBox</name>
    <message>
        <source>Your hands</source>
        <translation>Ваши раздачи</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Показать:</translation>
    </message>
    <message>
        <source>All hands</source>
        <translation>Все раздачи</translation>
    </message>
    <message>
        <source>Only hands with a mistake</source>
        <translation>Только раздачи с ошибкой</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Игра:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Hands, newest first</source>
        <translation>&amp;Раздачи, сначала новые</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Table</source>
        <translation>Стол</translation>
    </message>
    <message>
        <source>No cards.</source>
        <translation>Карт нет.</translation>
    </message>
    <message>
        <source>Computer&apos;s hand</source>
        <translation>Карты компьютера</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Ваши карты</translation>
    </message>
    <message>
        <source>Cards: %1.</source>
        <extracomment>The cards of the hand, e.g. &quot;Cards: nine of diamonds, king of spades.&quot;</extracomment>
        <translation>На руках: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Pack: %1.</source>
        <translation>Рубашка колоды: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Points: %n.</source>
        <translation>
            <numerusform>Очков: %n.</numerusform>
            <numerusform>Очков: %n.</numerusform>
            <numerusform>Очков: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer is over 21.</source>
        <translation>У компьютера перебор.</translation>
    </message>
    <message>
        <source>Over 21.</source>
        <translation>Перебор.</translation>
    </message>
</context>
<context>
    <name>kestrune::TAboutBox</name>
    <message>
        <source>Build %1</source>
        <translation>Сборка %1</translation>
    </message>
</context>
<context>
    <name>kestrune::TErrBox</name>
    <message>
        <source>Name contains from 1 to 10 symbols!           </source>
        <translation>Имя должно содержать от 1 до 10 символов!          </translation>
    </message>
    <message>
        <source>Value must be from 1 to 100!        </source>
        <translation>Ставка должна быть от 1 до 100!                     </translation>
    </message>
    <message>
        <source>You entered nonnumeric value!                     </source>
        <translation>Вы ввели не число!                                </translation>
    </message>
    <message>
        <source>You can&apos;t bet more than you have!               </source>
        <translation>Нельзя поставить больше, чем у вас есть!            </translation>
    </message>
</context>
<context>
    <name>kestrune::TForm1</name>
    <message>
        <source>You WIN</source>
        <translation>Вы выиграли</translation>
    </message>
    <message>
        <source>You LOSE</source>
        <translation>Вы проиграли</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Раздать</translation>
    </message>
    <message>
        <source>More card</source>
        <translation>Ещё карту</translation>
    </message>
    <message>
        <source>The color of the text.</source>
        <translation>Цвет текста.</translation>
    </message>
    <message>
        <source>The color of the table.</source>
        <translation>Цвет стола.</translation>
    </message>
</context>
<context>
    <name>kestrune::THandListModel</name>
    <message>
        <source>Hand</source>
        <extracomment>Column of the list of hands: the hand&apos;s number.</extracomment>
        <translation>Раздача</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column of the list of hands: the game&apos;s number.</extracomment>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Your cards</source>
        <extracomment>Column of the list of hands: the player&apos;s cards and points.</extracomment>
        <translation>Ваши карты</translation>
    </message>
    <message>
        <source>Computer&apos;s cards</source>
        <extracomment>Column of the list of hands: the computer&apos;s cards and points.</extracomment>
        <translation>Карты компьютера</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Your moves</source>
        <extracomment>Column of the list of hands: each move, marked right or wrong.</extracomment>
        <translation>Ваши ходы</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>Column of the list of hands: what the wrong moves cost in expectation.</extracomment>
        <translation>Потери</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the list of hands: when it was settled.</extracomment>
        <translation>Время</translation>
    </message>
    <message>
        <source>Money after hand</source>
        <extracomment>Column of the list of hands: the money after the hand.</extracomment>
        <translation>Деньги после раздачи</translation>
    </message>
</context>
<context>
    <name>kestrune::TMoneyChart</name>
    <message>
        <source>Your money, hand by hand</source>
        <extracomment>The name of the chart of a game&apos;s money, for a screen reader.</extracomment>
        <translation>Ваши деньги по раздачам</translation>
    </message>
</context>
<context>
    <name>kestrune::TNameBox</name>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Enter your name and your bet.</source>
        <translation>Введите имя и ставку.</translation>
    </message>
</context>
<context>
    <name>kestrune::TProgressChart</name>
    <message>
        <source>Your progress</source>
        <extracomment>The name of the chart of the player&apos;s progress, for a screen reader.</extracomment>
        <translation>Ваш прогресс</translation>
    </message>
    <message numerus="yes">
        <source>%Ln blocks of %1 hands</source>
        <extracomment>%1 is how many hands a block holds: 100, or 1,000 in a long history.</extracomment>
        <translation>
            <numerusform>%Ln блок по %1 раздач</numerusform>
            <numerusform>%Ln блока по %1 раздач</numerusform>
            <numerusform>%Ln блоков по %1 раздач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games</source>
        <translation>
            <numerusform>%Ln игра</numerusform>
            <numerusform>%Ln игры</numerusform>
            <numerusform>%Ln игр</numerusform>
        </translation>
    </message>
    <message>
        <source>solid: best moves; dashed: their cost</source>
        <extracomment>Below the progress chart: which line is which.</extracomment>
        <translation>сплошная: лучшие ходы; пунктир: потери</translation>
    </message>
</context>
<context>
    <name>kestrune::TRecordsBox</name>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>%1 is not enough for the table.</source>
        <translation>С %1 в таблицу рекордов не попасть.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One place of the high-score table, said: place, name, money, e.g. &quot;1: Ann, 250$&quot;</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Your %1 is in place %2.</source>
        <translation>С %1 вы на %2-м месте.</translation>
    </message>
</context>
<context>
    <name>kestrune::TRubBox</name>
    <message>
        <source>%1 of %2, in use</source>
        <extracomment>A card back&apos;s place among the twelve in the chooser, e.g. &quot;3 of 12&quot;</extracomment>
        <translation>%1 из %2, выбрана</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>kestrune::TStatisticsBox</name>
    <message>
        <source>Reset statistics</source>
        <translation>Сброс статистики</translation>
    </message>
    <message>
        <source>Forget every game and hand you have played? The statistics start again from zero, and this cannot be undone.</source>
        <translation>Удалить сведения обо всех сыгранных играх и раздачах? Статистика начнётся с нуля, и отменить это будет нельзя.</translation>
    </message>
    <message>
        <source>The statistics could not be reset: your hand history could not be changed.</source>
        <translation>Не удалось сбросить статистику: историю раздач не получилось изменить.</translation>
    </message>
</context>
<context>
    <name>kestrune::TYourHandsBox</name>
    <message>
        <source>Move</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>Best move</source>
        <translation>Лучший ход</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Потери</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Все игры</translation>
    </message>
    <message>
        <source>&amp;Decisions</source>
        <extracomment>Above the decisions of the hand chosen in the list, when none is chosen.</extracomment>
        <translation>Р&amp;ешения</translation>
    </message>
    <message>
        <source>&amp;Decisions of hand %1</source>
        <translation>Р&amp;ешения раздачи %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hand(s)</source>
        <extracomment>How many hands the list holds, e.g. &quot;1,000,000 hands&quot;.</extracomment>
        <translation>
            <numerusform>%Ln раздача</numerusform>
            <numerusform>%Ln раздачи</numerusform>
            <numerusform>%Ln раздач</numerusform>
        </translation>
    </message>
    <message>
        <source>Your cards at the time</source>
        <extracomment>Column of a hand&apos;s decisions: the cards and points when the move was made.</extracomment>
        <translation>Карты на тот момент</translation>
    </message>
    <message>
        <source>Chance to win on Stop</source>
        <extracomment>Column of a hand&apos;s decisions: the chance to win (not winnings) on stopping.</extracomment>
        <translation>Шанс при стопе</translation>
    </message>
    <message>
        <source>Chance to win on another card</source>
        <extracomment>Column of a hand&apos;s decisions: the chance to win (not winnings) on another card.</extracomment>
        <translation>Шанс с ещё картой</translation>
    </message>
    <message>
        <source>No hands with mistakes.</source>
        <extracomment>In place of the list of hands when the chosen filter leaves none.</extracomment>
        <translation>Раздач с ошибками нет.</translation>
    </message>
    <message>
        <source>&amp;Decisions of hand %1: no choice to make</source>
        <translation>Р&amp;ешения раздачи %1: выбирать было нечего</translation>
    </message>
</context>
</TS>
