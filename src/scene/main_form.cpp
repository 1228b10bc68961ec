/*
 * Builds the main table window. The initialiser list creates the single controls, and the body
 * then appends every control array after them. The body also hides the frame pieces, the
 * title-button pictures, the skin stores, the re-deal picture and the prop displays. cardImages
 * returns the card slot array for a table position.
 */
#include "scene/main_form.h"

namespace quillon {

// Single controls are built in the order the members are declared. Each add appends to the form's
// controls, so all of them come before the arrays added in the body.
MainForm::MainForm(Scene& scene)
    : Form(scene, "MainForm"), Pic1(add(ControlKind::Image, "Pic1")),
      Time_Img(add(ControlKind::Image, "Time_Img")), Number(add(ControlKind::Label, "Number")),
      Chat(add(ControlKind::TextLine, "Chat")), Lbchat(add(ControlKind::Image, "Lbchat")),
      Bird(add(ControlKind::Image, "Bird")), Bank(add(ControlKind::Image, "Bank")),
      imgLocation(add(ControlKind::Image, "imgLocation")),
      Location(add(ControlKind::Label, "Location")), imgword1(add(ControlKind::Image, "imgword1")),
      imgword2(add(ControlKind::Image, "imgword2")), Ima_ZHS1(add(ControlKind::Image, "Ima_ZHS1")),
      Img_KouPai(add(ControlKind::Image, "Img_KouPai")), Ljfen1(add(ControlKind::Image, "Ljfen1")),
      Ljfen2(add(ControlKind::Label, "Ljfen2")), Ldfen1(add(ControlKind::Image, "Ldfen1")),
      Ldfen2(add(ControlKind::Label, "Ldfen2")), imgDilan(add(ControlKind::Image, "imgDilan")),
      imgDinglan(add(ControlKind::Image, "imgDinglan")),
      imgJishu(add(ControlKind::Image, "imgJishu")), imgDizhu(add(ControlKind::Image, "imgDizhu")),
      LblShuffle(add(ControlKind::Label, "LblShuffle")),
      ImgShuffle(add(ControlKind::Image, "ImgShuffle")),
      WebBrowser1(add(ControlKind::WebPanel, "WebBrowser1")),
      WebBrowser2(add(ControlKind::WebPanel, "WebBrowser2")),
      Img_fpdd(add(ControlKind::Image, "Img_fpdd")), LbProp(add(ControlKind::Label, "LbProp")),
      Skin(add(ControlKind::Image, "Skin")), ImgIcon(add(ControlKind::Image, "ImgIcon")),
      lcaption(add(ControlKind::Label, "lcaption")), LbMove(add(ControlKind::Label, "LbMove")) {
    // addArray names each member after the array with its index in parentheses, such as Tou(0),
    // Tou(1) and so on.
    addArray(Tou, ControlKind::Image, "Tou");
    addArray(Nid, ControlKind::Label, "Nid");
    addArray(Cash, ControlKind::Label, "Cash");
    addArray(Level, ControlKind::Label, "Level");
    addArray(OK, ControlKind::Image, "OK");
    addArray(first, ControlKind::Image, "first");
    addArray(Speak, ControlKind::Image, "Speak");
    addArray(cardImage0, ControlKind::Image, "cardImage0");
    addArray(cardImage1, ControlKind::Image, "cardImage1");
    addArray(cardImage2, ControlKind::Image, "cardImage2");
    addArray(cardImage3, ControlKind::Image, "cardImage3");
    addArray(img_Kpai, ControlKind::Image, "img_Kpai");
    addArray(img_tmpLast, ControlKind::Image, "img_tmpLast");
    addArray(img_LastLun, ControlKind::Image, "img_LastLun");
    addArray(img_DeFen, ControlKind::Image, "img_DeFen");
    addArray(shanImage, ControlKind::Image, "shanImage");
    addArray(AnNiu, ControlKind::Image, "AnNiu");
    addArray(Operation, ControlKind::Image, "Operation");
    addArray(btnJiaofen, ControlKind::Image, "btnJiaofen");
    addArray(Sysmsg, ControlKind::ListBox, "Sysmsg");
    addArray(FramePiece, ControlKind::Image, "FramePiece");
    addArray(ImgClose, ControlKind::Image, "ImgClose");
    addArray(ImgMin, ControlKind::Image, "ImgMin");
    addArray(ImgProp, ControlKind::Image, "ImgProp");
    // The frame exists only once it is painted; the skin and the picture stores never show.
    for (Control* control : {&Skin, &ImgIcon, &lcaption, &LbMove})
        control->setVisible(false);
    // ControlArray indexes through at(), so a loop bound above an array's size would throw
    // std::out_of_range instead of reaching past the array.
    for (std::size_t i = 0; i < kFramePieces; ++i)
        FramePiece[i].setVisible(false);
    for (std::size_t i = 0; i < kTitleButtonStates; ++i) {
        ImgClose[i].setVisible(false);
        ImgMin[i].setVisible(false);
    }
    lcaption.setCaption("Quillon");
    // Shown only while the cards are dealt again.
    Img_fpdd.setVisible(false);
    // The prop displays show only while the plug-in asks for them.
    LbProp.setVisible(false);
    for (std::size_t i = 0; i < kChestPlaces; ++i)
        ImgProp[i].setVisible(false);
}

// Positions 1, 2 and 3 select their own arrays. Position 0 and any other value, such as -1 or 4,
// also return cardImage0 rather than throwing.
ControlArray<MainForm::kCardSlots>& MainForm::cardImages(int position) {
    switch (position) {
    case 1:
        return cardImage1;
    case 2:
        return cardImage2;
    case 3:
        return cardImage3;
    default:
        return cardImage0;
    }
}

} // namespace quillon
