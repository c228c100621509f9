#include "history/history_module.h"

#include "history/hand_history.h"

kestrune::history::HandStore* kestrune_open_history() { return new kestrune::history::HandHistory(); }
