#pragma once

#include "scene/form.h"

#include <string>
#include <utility>

namespace quillon {

// A small borderless notice over the table: one picture that carries its words.
class NoticeForm : public Form {
public:
    NoticeForm(Scene& scene, std::string name, std::string caption, std::string text, int picture);

    Control& Image1;
};

} // namespace quillon
