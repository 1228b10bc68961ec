#pragma once

#include "scene/form.h"

#include <string>
#include <utility>

namespace quillon {

// A small borderless notice that shows one line of painted text over the table.
class NoticeForm : public Form {
public:
    NoticeForm(Scene& scene, std::string name, std::string caption, std::string text)
        : Form(scene, std::move(name)), Image1(add(ControlKind::Label, "Image1")) {
        setCaption(std::move(caption));
        setGeometry(0, 0, kWidth, kHeight);
        Image1.setGeometry(0, 0, kWidth, kHeight);
        Image1.setCaption(std::move(text));
    }

    Control& Image1;

private:
    static constexpr int kWidth = 220;
    static constexpr int kHeight = 60;
};

} // namespace quillon
