#include "history/history_log.h"

namespace kestrune {

Q_LOGGING_CATEGORY(lcHistory, "kestrune.history")

}  // namespace kestrune
