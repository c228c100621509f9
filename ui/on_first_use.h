// A dialog that is built the first time it is asked for.
#pragma once

#include <functional>
#include <utility>

namespace kestrune {

// Holds a dialog built hidden by `build` when it is first used and kept from
// then on; `build` gives it a parent window, which owns it. Building a dialog
// takes a few milliseconds, mostly loading its fonts, so a window builds at
// once only the dialogs it shows at once.
template <typename Dialog>
class OnFirstUse {
public:
    using Build = std::function<Dialog*()>;

    // Made with its builder, so that no use can come before there is one.
    explicit OnFirstUse(Build build) : build_(std::move(build)) {}

    Dialog& operator*() {
        if (dialog_ == nullptr) dialog_ = build_();
        return *dialog_;
    }
    Dialog* operator->() { return &**this; }

private:
    Build build_;
    Dialog* dialog_ = nullptr;
};

}  // namespace kestrune
