#pragma once

#include "scene/form.h"

namespace quillon {

// The chat window: the lines said at the table and the client's own chat notices.
class TalkForm : public Form {
public:
    explicit TalkForm(Scene& scene);

    Control& Background;
    Control& Text1;
    // The close label.
    Control& Label1;
};

// The phrase window: two lists of stock phrases, one shown at a time.
class HuifuForm : public Form {
public:
    explicit HuifuForm(Scene& scene);

    Control& Background;
    Control& List1;
    Control& List2;
    Control& Label1;
};

} // namespace quillon
