#include "store/store_log.h"

namespace kestrune {

Q_LOGGING_CATEGORY(lcStore, "kestrune.store")

}  // namespace kestrune
