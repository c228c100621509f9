#include "store/settings_loader.h"

#include "store/conversions.h"
#include "store/errors.h"
#include "store/settings_store.h"
#include "store/stored_values.h"

namespace kestrune {

namespace {

// A switch of the Settings menu: on only when it holds "1".
bool SwitchedOn(const SettingsStore& store, const char* name) {
    try {
        return store.ReadString(name) == QLatin1String("1");
    } catch (const StoreError&) {
        return false;  // a list or a typed value put in by hand: off, as anything but "1"
    }
}

}  // namespace

void LoadSettings(SettingsTarget& target) {
    SettingsStore store;
    store.OpenKey(kSettingsKeyPath, false);
    // Also true when the key did not open: no key, no values. A key that could
    // not be read does not open for the reset either, so its write fails.
    if (!store.ValueExists(kBackgroundValue)) {
        store.CloseKey();
        store.OpenKey(kSettingsKeyPath, true);
        // One write for all defaults, so a reset never lands half-way.
        store.WriteStrings(DefaultValues());
    }
    target.ApplyOddsShown(SwitchedOn(store, kOddsValue));
    target.ApplyMistakesShown(SwitchedOn(store, kMistakesValue));
    target.ApplyBack(TextToInt(store.ReadString(kBackValue)));
    target.ApplyBackground(TextToColor(store.ReadString(kBackgroundValue)));
    // The labels all take the same value: the store answers from what it read
    // when the key was opened, so one read stands for the nine.
    target.ApplyTextColor(TextToColor(store.ReadString(kTextValue)));
}

void WriteSetting(const QString& name, const QString& text) {
    SettingsStore store;
    store.OpenKey(kSettingsKeyPath, false);
    store.WriteString(name, text);
}

}  // namespace kestrune
