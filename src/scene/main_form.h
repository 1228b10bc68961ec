#pragma once

#include "scene/form.h"

namespace quillon {

// The table window. Control names and array sizes are the ones every subsystem addresses.
class MainForm : public Form {
public:
    static constexpr std::size_t kCardSlots = 33;

    explicit MainForm(Scene& scene);

    Control& Pic1; // the table area; every control below lives inside it
    ControlArray<4> Tou, Nid, Cash, Level, OK, first, Speak;
    ControlArray<kCardSlots> cardImage0, cardImage1, cardImage2, cardImage3;
    ControlArray<6> img_Kpai;
    ControlArray<4> img_tmpLast, img_LastLun;
    ControlArray<12> img_DeFen;
    ControlArray<3> shanImage;
    ControlArray<9> AnNiu;
    ControlArray<6> Operation;
    ControlArray<11> btnJiaofen;
    ControlArray<2> Sysmsg;
    Control& Time_Img;
    Control& Number;
    Control& Chat;
    Control& Lbchat;
    Control& Bird;
    Control& Bank;
    Control& imgLocation;
    Control& Location;
    Control& imgword1;
    Control& imgword2;
    Control& Ima_ZHS1;
    Control& Img_KouPai;
    Control& Ljfen1;
    Control& Ljfen2;
    Control& Ldfen1;
    Control& Ldfen2;
    Control& imgDilan;
    Control& imgDinglan;
    Control& imgJishu;
    Control& imgDizhu;
    Control& LblShuffle;
    Control& ImgShuffle;
    Control& WebBrowser1;
    Control& WebBrowser2;
    // The notice that the cards are being dealt again.
    Control& Img_fpdd;
    // The prop plug-in's banner and chest prompts, and its treasure chests, three groups of
    // five.
    static constexpr std::size_t kChestPlaces = 15;
    Control& LbProp;
    ControlArray<kChestPlaces> ImgProp;

    // The painted window frame and title bar, in the window's own pixels less `Pic1`'s corner.
    static constexpr std::size_t kFramePieces = 8;
    static constexpr std::size_t kTitleButtonStates = 4;
    Control& Skin;
    ControlArray<kFramePieces> FramePiece;
    Control& ImgIcon;
    Control& lcaption;
    // Member 0 is the visible button; 1..3 keep its normal, mouse-over and pressed pictures.
    ControlArray<kTitleButtonStates> ImgClose, ImgMin;
    Control& LbMove;

    // The picture array that shows the cards of a position (0 = the local hand).
    ControlArray<kCardSlots>& cardImages(int position);
};

} // namespace quillon
