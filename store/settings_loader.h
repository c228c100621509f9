#pragma once

#include <QString>
#include <cstdint>

namespace kestrune {

// What the loaded settings are applied to: the game and the main window.
class SettingsTarget {
public:
    virtual ~SettingsTarget() = default;
    virtual void ApplyBack(std::int32_t backIndex) = 0;
    virtual void ApplyBackground(std::uint32_t color) = 0;
    virtual void ApplyTextColor(std::uint32_t color) = 0;  // for all nine labels
    virtual void ApplyOddsShown(bool shown) = 0;
    virtual void ApplyMistakesShown(bool shown) = 0;
};

// Loads the settings at start. A key without "background" (or no key at all)
// is reset to the defaults first, high-score table included; a key that cannot
// be read is never reset, and fails as the reset's write would ("Failed to set
// data for 'back'"), with the cause in the log. Then "odds" is
// read, and then "mistakes", which never fail: each is on only when it holds "1". Then "back",
// "background" and "text" are read and applied in that order. A conversion or
// store error is thrown at the step where it happens, so the later settings are
// not applied; the caller starts a game only when this returns.
void LoadSettings(SettingsTarget& target);

// Writes one value of the settings key after start (colours, card back). The
// key is not created: if it does not open, this throws StoreError "Failed to set
// data for '<name>'".
void WriteSetting(const QString& name, const QString& text);

}  // namespace kestrune
