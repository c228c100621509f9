#include "history/history_module.h"

#include "history/stored_hand_history.h"

kestrune::history::HandHistory* kestrune_open_history() {
    return new kestrune::history::StoredHandHistory();
}
