/*
 * Records a finished game's score in a six-place table of name and score strings in the settings
 * key, and reads the table back for display. RecordScore takes the update lock before opening the
 * key, so the values it reads are still the ones its single WriteStrings call replaces.
 */
#include "store/score_table.h"

#include "store/conversions.h"
#include "store/settings_store.h"

namespace kestrune {
namespace {

// The first place whose stored score the new one reaches, else the last.
int InsertionPlace(const SettingsStore& store, std::int32_t score) {
    // Checks only places 1 to 5 (place 6 is the fallback). With stored scores 500, 400, 300, …, a
    // new 300 gets place 3.
    for (int place = 1; place < kScorePlaces; ++place) {
        if (TextToInt(store.ReadString(ScoreValueName(place))) <= score) return place;
    }
    return kScorePlaces;
}

}  // namespace

std::optional<int> RecordScore(std::int32_t score, const QString& playerName) {
    SettingsStore store;
    store.LockForUpdate();
    store.OpenKey(kSettingsKeyPath, false);
    // A score equal to the sixth still enters. Nothing is written before this check or the
    // conversions.
    if (score < TextToInt(store.ReadString(ScoreValueName(kScorePlaces)))) return std::nullopt;

    const int newPlace = InsertionPlace(store, score);
    QList<NamedText> changes;
    // Copies each place from 5 down to newPlace one place lower, overwriting the old sixth. With
    // newPlace 3 this moves 5→6, 4→5 and 3→4.
    for (int place = kScorePlaces - 1; place >= newPlace; --place) {
        changes.append({ScoreValueName(place + 1), store.ReadString(ScoreValueName(place))});
        changes.append({NameValueName(place + 1), store.ReadString(NameValueName(place))});
    }
    changes.append({ScoreValueName(newPlace), IntToText(score)});
    changes.append({NameValueName(newPlace), playerName});
    store.WriteStrings(changes);
    return newPlace;
}

std::optional<ScoreRows> ReadScoreRows() {
    SettingsStore store;
    if (!store.OpenKey(kSettingsKeyPath, false)) return std::nullopt;
    ScoreRows rows;
    for (int place = 1; place <= kScorePlaces; ++place) {
        rows[place - 1] = {store.ReadString(NameValueName(place)),
                           store.ReadString(ScoreValueName(place))};
    }
    return rows;
}

}  // namespace kestrune
