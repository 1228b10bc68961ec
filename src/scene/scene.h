/*
 * Holds every window of the table client as members of one Scene, each constructed with a
 * reference to it. Handlers change controls and call touch, which bumps the revision a view
 * compares against its last repaint. nextZOrder hands out rising values and backZOrder falling
 * ones, so a control can be raised above or sent below everything so far. registerForm collects
 * forms in the order it is called, and forms() returns that list.
 */
#pragma once

#include "scene/exit_form.h"
#include "scene/form.h"
#include "scene/hero_form.h"
#include "scene/information_form.h"
#include "scene/main_form.h"
#include "scene/notice_form.h"
#include "scene/other_exit_form.h"
#include "scene/score_form.h"
#include "scene/speak_box_form.h"
#include "scene/speak_score_form.h"
#include "scene/supplied_pictures.h"
#include "scene/talk_form.h"
#include "scene/vos_set_form.h"
#include "scene/zhuse_form.h"
#include "table/picture_catalog.h"

#include <cstdint>
#include <vector>

namespace quillon {

// Every window of the table client as data. Handlers change it; the view draws it whenever
// the revision has moved since the last repaint.
class Scene {
public:
    // mainForm is initialised in the constructor's list; the other forms use their default member
    // initialisers, all in declaration order.
    Scene();
    // Copying is deleted because every form holds a reference to this Scene, given as *this when
    // it was built.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    std::uint64_t revision() const { return m_revision; }
    void touch() { ++m_revision; }
    // Prefix increment, so the first value is 1 and each call returns one more: three calls give
    // 1, 2, 3.
    std::int64_t nextZOrder() { return ++m_zCounter; }
    // Prefix decrement, so the first value is -1 and later ones go lower, always below any
    // nextZOrder value.
    std::int64_t backZOrder() { return --m_backCounter; }
    void registerForm(Form& form) { m_forms.push_back(&form); }
    const std::vector<Form*>& forms() const { return m_forms; }

private:
    std::uint64_t m_revision = 0;
    std::int64_t m_zCounter = 0;
    std::int64_t m_backCounter = 0;
    // Declared before the forms, so the vector already exists when their constructors run.
    std::vector<Form*> m_forms;

public:
    // Declared ahead of mainForm, so it is constructed before any form.
    SuppliedPictures supplied;
    MainForm mainForm;
    ExitForm frmExit{*this};
    OtherExitForm frmOtherExit{*this};
    Form frmReconnect{*this, "frmReconnect"};
    SpeakScoreForm frmSpeakScore{*this};
    ZhuseForm frmzhuse{*this};
    // The four notices differ only in name, caption, words and picture; the words restate what
    // each picture shows.
    NoticeForm frmddai{*this, "frmddai", "", "庄家扣牌中，请稍等……", kBankerBuryingNotice};
    NoticeForm kpzsbd{*this, "kpzsbd", "扣牌张数提醒", "扣牌张数不对!", kWrongBuryCountNotice};
    NoticeForm qkdp{*this, "qkdp", "", "请扣底牌!", kBuryPromptNotice};
    NoticeForm ChuPai{*this, "ChuPai", "出牌非法", "出牌不符合规则!", kIllegalPlayNotice};
    ScoreForm score{*this};
    HeroForm Hero{*this};
    InformationForm Information{*this};
    TalkForm Talk{*this};
    HuifuForm huifu{*this};
    VosSetForm VosSet{*this};
    // The speech bubbles, one per table position.
    SpeakBoxForm frmSpeakBox0{*this, 0};
    SpeakBoxForm frmSpeakBox1{*this, 1};
    SpeakBoxForm frmSpeakBox2{*this, 2};
    SpeakBoxForm frmSpeakBox3{*this, 3};
    // position must be 0..3; the table of four pointers has no other entries.
    SpeakBoxForm& speakBox(std::size_t position) {
        SpeakBoxForm* const boxes[] = {&frmSpeakBox0, &frmSpeakBox1, &frmSpeakBox2, &frmSpeakBox3};
        return *boxes[position];
    }
};

} // namespace quillon
