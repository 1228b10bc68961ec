#include "scene/notice_form.h"

#include "table/picture_catalog.h"

namespace quillon {

NoticeForm::NoticeForm(Scene& scene, std::string name, std::string caption, std::string text,
                       int picture)
    : Form(scene, std::move(name)), Image1(add(ControlKind::Image, "Image1")) {
    setCaption(std::move(caption));
    // The window is as large as its picture.
    const PictureSize size = CatalogPictureSize(picture).value_or(PictureSize{});
    setGeometry(0, 0, size.width, size.height);
    Image1.setGeometry(0, 0, size.width, size.height);
    Image1.setPicture(picture);
    // The picture's words, for whoever reads the scene rather than the pixels.
    Image1.setCaption(std::move(text));
}

} // namespace quillon
