/*
 * Starts the Qt client. It builds each platform service, hands them all to one Client, and binds a
 * SceneView that draws the client's scene and turns user input into calls on client.input. Two
 * slow jobs, reading the font configuration and decoding the table picture, run while the
 * application is built. The services and the client are declared before the view, so the view,
 * whose lambdas hold the client by reference, is destroyed first. The client's own start,
 * MainFormLoad, is queued to run once the event loop is running.
 */
#include "app/client.h"
#include "app/close_request.h"
#include "qt/picture_store.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_lobby_link.h"
#include "qt/qt_plugin_host.h"
#include "qt/qt_process.h"
#include "qt/qt_screen.h"
#include "qt/qt_shell.h"
#include "qt/qt_socket.h"
#include "qt/qt_web_panel.h"
#include "qt/scene_view.h"
#include "qt/sound_module.h"
#include "table/picture_catalog.h"
#include "table/window_state.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char** argv) {
    // Reading the font configuration takes milliseconds the first drawn text would otherwise
    // wait for; the fonts' library keeps it for the application's font database to find.
    std::thread fontConfiguration([] { FcInit(); });
    // The table picture is by far the largest; it decodes while the application starts and the
    // windows are built. The program's folder is known before the application object is.
    quillon::PictureStore pictures(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                                   "/pictures");
    pictures.prefetch(quillon::kTableBackground1);
    QApplication app(argc, argv);

    quillon::QtEventLoop loop;
    quillon::QtSocket socket;
    quillon::QtLobbyLink lobby;
    quillon::QtDialogs dialogs;
    quillon::QtProcess process;
    quillon::QtPluginHost plugins;
    quillon::QtScreen screen;
    quillon::QtShell shell;
    quillon::SoundModule audio;
    quillon::QtWebPanel webBrowser1;
    quillon::QtWebPanel webBrowser2;
    // The Client receives every service built above; each is a local of main declared before it,
    // so each outlives the client.
    quillon::Client client({loop, socket, lobby, dialogs, process, plugins, screen, shell, audio,
                            webBrowser1, webBrowser2});

    quillon::SceneView view(client.scene, pictures);
    // The view finds each web panel by the name of the main form's matching browser control.
    view.setWebPanel(client.scene.mainForm.WebBrowser1.name(), webBrowser1);
    view.setWebPanel(client.scene.mainForm.WebBrowser2.name(), webBrowser2);
    view.setMainCloseHandler([&client] { quillon::MainFormCloseRequest(client); });
    // The scene is drawn just before the loop goes idle, so a burst of changes paints once.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &view, &quillon::SceneView::sync);

    // Each input signal carries Qt strings; the handlers convert the form and control names to
    // std::string and pass the client along with the event.
    QObject::connect(
        &view, &quillon::SceneView::pointer,
        [&client](const QString& form, const QString& control, const quillon::PointerEvent& event) {
            client.input.pointer(client, form.toStdString(), control.toStdString(), event);
        });
    QObject::connect(&view, &quillon::SceneView::key,
                     [&client](const QString& form, int keyCode, int shift) {
                         client.input.key(client, form.toStdString(), keyCode, shift);
                     });
    QObject::connect(&view, &quillon::SceneView::textEdited,
                     [&client](const QString& form, const QString& control, const QString& text) {
                         client.input.text(client, form.toStdString(), control.toStdString(),
                                           text.toStdString());
                     });
    QObject::connect(&view, &quillon::SceneView::controlDragged,
                     [&client](const QString& form, const QString& control, int dx, int dy) {
                         client.input.drag(client, form.toStdString(), control.toStdString(), dx,
                                           dy);
                     });
    QObject::connect(
        &view, &quillon::SceneView::controlKey,
        [&client](const QString& form, const QString& control, int keyCode, int shift, int cursor) {
            client.input.controlKey(client, form.toStdString(), control.toStdString(), keyCode,
                                    shift, cursor);
        });
    QObject::connect(&view, &quillon::SceneView::focusChanged,
                     [&client](const QString& form, const QString& control, bool hasFocus) {
                         client.input.focus(client, form.toStdString(), control.toStdString(),
                                            hasFocus);
                     });
    // The main form's name is converted once and copied into the lambda, which ignores a minimise
    // or restore of any other form.
    const QString mainForm = QString::fromStdString(client.scene.mainForm.name());
    QObject::connect(&view, &quillon::SceneView::windowStateChanged,
                     [&client, mainForm](const QString& form, bool minimised) {
                         if (form == mainForm)
                             quillon::MainFormResize(client, minimised
                                                                 ? quillon::WindowState::Minimised
                                                                 : quillon::WindowState::Normal);
                     });

    // The font thread must be joined before its std::thread object is destroyed. Joining here,
    // before the loop starts, means the first paint finds the configuration already read.
    fontConfiguration.join();
    // A zero-delay single shot runs MainFormLoad from inside the event loop, after exec has
    // started and every connection above is in place.
    QTimer::singleShot(0, [&client] { client.MainFormLoad(); });
    return QApplication::exec();
}
