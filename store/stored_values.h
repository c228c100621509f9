#pragma once

#include <QList>
#include <QString>

#include "store/key_storage.h"

namespace kestrune {

// Every value the game keeps lives in this one key, all of them strings.
inline constexpr char kSettingsKeyPath[] = "Software\\21";

inline constexpr char kBackValue[] = "back";              // picture of the card back, decimal
inline constexpr char kBackgroundValue[] = "background";  // table colour, colour text
inline constexpr char kTextValue[] = "text";              // label text colour, colour text
// The odds advisor: "1" on, anything else or nothing off. Not among the
// defaults, so a fresh key holds exactly the values above and the table.
inline constexpr char kOddsValue[] = "odds";
// The line that points out a settled hand's wrong move: kept like "odds".
inline constexpr char kMistakesValue[] = "mistakes";

inline constexpr int kScorePlaces = 6;
inline constexpr char kDefaultScoreText[] = "100";
inline constexpr char kDefaultNameText[] = "Player";

// "1score" … "6score" and "1name" … "6name"; place 1 is the best.
QString ScoreValueName(int place);
QString NameValueName(int place);

// The values written when the settings are reset, in the order they are written:
// back, background, text, then each place's score and name.
QList<NamedText> DefaultValues();

}  // namespace kestrune
