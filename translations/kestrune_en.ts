<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HistoryExportDialog</name>
    <message numerus="yes">
        <source>%Ln hand(s) written to %1, and their decisions to %2.</source>
        <extracomment>After Export history: how many hands were written, and the two files.</extracomment>
        <translation>
            <numerusform>%Ln hand written to %1, and its decisions to %2.</numerusform>
            <numerusform>%Ln hands written to %1, and their decisions to %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MistakeText</name>
    <message numerus="yes">
        <source>Stopping on %n had a %1 chance to win; another card had %2. Cost %3.</source>
        <extracomment>Said after a hand in which stopping was the wrong move. %1 and %2 are chances to win, not winnings: stopping&apos;s, then the better chance of another card; %3 is what stopping cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Stopping on %n had a %1 chance to win; another card had %2. Cost %3.</numerusform>
            <numerusform>Stopping on %n had a %1 chance to win; another card had %2. Cost %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another card on %n had a %1 chance to win; stopping had %2. Cost %3.</source>
        <extracomment>Said after a hand in which another card was the wrong move. %1 and %2 are chances to win, not winnings: another card&apos;s, then the better chance of stopping; %3 is what the card cost in expectation at the bet.</extracomment>
        <translation>
            <numerusform>Another card on %n had a %1 chance to win; stopping had %2. Cost %3.</numerusform>
            <numerusform>Another card on %n had a %1 chance to win; stopping had %2. Cost %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoneyLineWords</name>
    <message numerus="yes">
        <source>Started with %1, ended with %2 after %Ln hand(s).</source>
        <extracomment>A game&apos;s money line in words: the money at the start and at the end.</extracomment>
        <translation>
            <numerusform>Started with %1, ended with %2 after %Ln hand.</numerusform>
            <numerusform>Started with %1, ended with %2 after %Ln hands.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OddsText</name>
    <message numerus="yes">
        <source>Stopping on %n wins %1 of hands</source>
        <extracomment>After a hand: the share of hands that stopping on these points wins.</extracomment>
        <translation>
            <numerusform>Stopping on %n wins %1 of hands</numerusform>
            <numerusform>Stopping on %n wins %1 of hands</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message numerus="yes">
        <source>Cards: %1. %n points: stop, or another card?</source>
        <extracomment>The hand of a practice: its cards, then its points and the question.</extracomment>
        <translation>
            <numerusform>Cards: %1. %n point: stop, or another card?</numerusform>
            <numerusform>Cards: %1. %n points: stop, or another card?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers, %1 right (%2)</source>
        <extracomment>Practice answers kept, shown apart from the games: &quot;45 answers, 38 right (84.4%)&quot;.</extracomment>
        <translation>
            <numerusform>%n answer, %1 right (%2)</numerusform>
            <numerusform>%n answers, %1 right (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>On %n points stopping has a %1 chance to win, another card %2.</source>
        <extracomment>Both chances to win of a practice hand (chances, not winnings), e.g. &quot;On 15 points stopping has a 36.7% chance to win, another card 41.2%.&quot;</extracomment>
        <translation>
            <numerusform>On %n point stopping has a %1 chance to win, another card %2.</numerusform>
            <numerusform>On %n points stopping has a %1 chance to win, another card %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsTexts</name>
    <message numerus="yes">
        <source>%n hand(s)</source>
        <extracomment>A number of hands: a streak of won or lost hands, or the hands of a game.</extracomment>
        <translation>
            <numerusform>%n hand</numerusform>
            <numerusform>%n hands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln decision(s)</source>
        <extracomment>The share of the player&apos;s decisions that were the best move, e.g. &quot;87.5% of 240 decisions&quot;.</extracomment>
        <translation>
            <numerusform>%1 of %Ln decision</numerusform>
            <numerusform>%1 of %Ln decisions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have played %Ln hand(s).</source>
        <extracomment>Read by a screen reader as the statistics window opens.</extracomment>
        <translation>
            <numerusform>You have played %Ln hand.</numerusform>
            <numerusform>You have played %Ln hands.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stop on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: Stop on these points when another card was better, e.g. &quot;stop on 14–17, 23 times&quot;.</extracomment>
        <translation>
            <numerusform>stop on %1, %Ln time</numerusform>
            <numerusform>stop on %1, %Ln times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stop on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>stop on %1–%2, %Ln time</numerusform>
            <numerusform>stop on %1–%2, %Ln times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1, %Ln time(s)</source>
        <extracomment>The most common mistake: another card on these points when stopping was better, e.g. &quot;another card on 18–19, 2 times&quot;.</extracomment>
        <translation>
            <numerusform>another card on %1, %Ln time</numerusform>
            <numerusform>another card on %1, %Ln times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another card on %1–%2, %Ln time(s)</source>
        <translation>
            <numerusform>another card on %1–%2, %Ln time</numerusform>
            <numerusform>another card on %1–%2, %Ln times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message numerus="yes">
        <source>Points: %n.</source>
        <translation>
            <numerusform>Points: %n.</numerusform>
            <numerusform>Points: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrune::TProgressChart</name>
    <message numerus="yes">
        <source>%Ln blocks of %1 hands</source>
        <extracomment>%1 is how many hands a block holds: 100, or 1,000 in a long history.</extracomment>
        <translation>
            <numerusform>%Ln block of %1 hands</numerusform>
            <numerusform>%Ln blocks of %1 hands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games</source>
        <translation>
            <numerusform>%Ln game</numerusform>
            <numerusform>%Ln games</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrune::TYourHandsBox</name>
    <message numerus="yes">
        <source>%Ln hand(s)</source>
        <extracomment>How many hands the list holds, e.g. &quot;1,000,000 hands&quot;.</extracomment>
        <translation>
            <numerusform>%Ln hand</numerusform>
            <numerusform>%Ln hands</numerusform>
        </translation>
    </message>
</context>
</TS>
