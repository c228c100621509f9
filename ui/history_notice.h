#pragma once

#include <QString>

#include "history/hand_history.h"

class QWidget;

namespace kestrune {

// What the player is told about the history, in the player's language.
QString HistoryNoticeText(const history::HistoryNotice& notice);

// Shows a notice in a message box over `parent` once the running command has
// finished, so that the hand just settled is on the table first.
void ShowHistoryNoticeLater(const history::HistoryNotice& notice, QWidget* parent);

}  // namespace kestrune
