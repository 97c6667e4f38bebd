// The main menu's news panel on the Qt backend against a small HTTP server on
// 127.0.0.1 run by the test: shown only for a loaded page titled "CM".
#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <functional>
#include <string>
#include <vector>

#include "base/input.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/web_panel.h"
#include "platform/web_address.h"
#include "shell/main_menu.h"
#include "shell/screen_directory.h"

namespace {

// The cases run the menu's news panel through the Qt backend while a small server in the same
// thread answers it, so neither side moves unless events are processed, and every wait has to pump
// them. The fixture installs the backend, a window and BackSurface, starts the server and only
// then points the web host at its port. A case that expects a reply sets the server's answer
// first, then enters the menu, which polls until NewsPending clears or a time limit passes. After
// that it checks the panel, its title and offline state, and the requests the server recorded. The
// last case drives a WebPanel directly, without the server.
struct Request {
  QByteArray line;     // "GET /path HTTP/1.1"
  QByteArray headers;  // the header lines as sent
};

// Answers every request with what answer() returns for its path; an empty
// answer leaves the connection open without a reply.
class TinyHttpServer {
 public:
  TinyHttpServer() {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      // One signal can stand for several waiting connections, so the queue is drained.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // A request may arrive in pieces over several readyRead calls, so the bytes gathered so
        // far must outlive the callback. The buffer belongs to its socket: it is freed when the
        // socket is destroyed, which follows disconnection.
        auto* buffer = new QByteArray;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
          *buffer += socket->readAll();
          // A request counts as complete at the blank line that ends its headers; until then the
          // callback just keeps collecting. No body is read, which is enough for GET.
          int end = buffer->indexOf("\r\n\r\n");
          if (end < 0) return;
          int lineEnd = buffer->indexOf("\r\n");
          // For "GET /a HTTP/1.1", CRLF, "Host: h", CRLF, CRLF the first line ends at 15 and the
          // headers at 24, so the middle part starts at 17 and is 24 - 15 - 2 = 7 bytes long.
          Request r{buffer->left(lineEnd), buffer->mid(lineEnd + 2, end - lineEnd - 2)};
          // Recorded before the answer is made, so requests left without a reply are listed too.
          requests.push_back(r);
          QByteArray path = r.line.split(' ').value(1);
          QByteArray response = answer(path);
          buffer->clear();
          if (response.isEmpty()) return;
          socket->write(response);
          // The socket closes only after the written bytes have gone out, which agrees with the
          // "Connection: close" in the replies.
          socket->disconnectFromHost();
        });
      }
    });
  }
  // Port 0 lets the system pick a free port, so Port() is meaningful only after this has
  // succeeded.
  bool Listen() { return server_.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0); }
  quint16 Port() const { return server_.serverPort(); }
  void Close() { server_.close(); }

  // The title goes in byte for byte, so it must already be encoded in the given charset. Each line
  // in extraHeaders must bring its own CRLF, because the blank line that ends the headers follows
  // directly.
  static QByteArray Page(const QByteArray& title, const QByteArray& extraHeaders = {},
                         const QByteArray& charset = "utf-8", const QByteArray& body = {}) {
    QByteArray html = "<html><head><title>" + title + "</title></head><body>" + body + "news</body></html>";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=" + charset +
           "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(html.size()) + "\r\n" + extraHeaders +
           "\r\n" + html;
  }

  std::function<QByteArray(const QByteArray& path)> answer;
  std::vector<Request> requests;

 private:
  // Declared last and so destroyed first, together with any sockets still open, while the answer
  // and requests used by their callbacks still exist.
  QTcpServer server_;
};

class NewsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPlatformBackend(&backend);
    ASSERT_TRUE(backend.CreateMainWindow("WND_MAIN", "t", 0, 800, 600, -1, -1));
    ASSERT_EQ(CreateSurface(&BackSurface, 800, 600, 24), 1);
    ResetInput();
    ResetControlRegistry();
    // Listening has to come before SetWebHost, because the port is not known until then.
    ASSERT_TRUE(server.Listen());
    SetWebHost(("127.0.0.1:" + std::to_string(server.Port())).c_str());
  }
  void TearDown() override {
    // The window goes before BackSurface, so that it cannot paint from a surface already freed,
    // and before the backend is uninstalled.
    backend.DestroyMainWindow();
    DestroySurface(&BackSurface);
    SetPlatformBackend(nullptr);
    SetWebHost("");
  }

  // The menu's entry: the panel alone, then the menu around it; then the
  // menu's news check until the panel has loaded (or the limit has passed).
  void EnterMenuAndWait(int limitMs = 8000) {
    BuildScreen(kScreenNewsBrowser, 0, kBuildReplace);
    BuildScreen(kScreenMainMenu, 0, kBuildOnTop);
    QElapsedTimer clock;
    clock.start();
    // Reaching the limit ends the loop without a failure, so callers check NewsPending themselves.
    // Processing events serves the server as well as the panel, and the short sleep keeps the loop
    // from spinning.
    while (NewsPending && clock.elapsed() < limitMs) {
      backend.ProcessEvents();
      PollNewsPanel();
      QThread::msleep(1);
    }
  }

  // Gives null when the handle has no widget or one of another type, which PanelShown counts as
  // not shown.
  WebPanel* Panel() { return qobject_cast<WebPanel*>(backend.Widget(NewsBrowserWindow)); }
  bool PanelShown() { return Panel() != nullptr && Panel()->isVisible(); }

  QtBackend backend;
  TinyHttpServer server;
};

TEST_F(NewsPanelTest, APageTitledCmIsShownAndReloadedWithoutCacheOrCookies) {
  QByteArray png;
  {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
  }
  // The picture is captured by reference, so it must live as long as requests can arrive; it does,
  // being a local of the test.
  server.answer = [&](const QByteArray& path) -> QByteArray {
    if (path == "/Harmodan/banner.png")
      return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
             QByteArray::number(png.size()) + "\r\n\r\n" + png;
    return TinyHttpServer::Page("CM", "Set-Cookie: visit=1; Path=/\r\n", "utf-8", "<img src=\"banner.png\">");
  };
  EnterMenuAndWait();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(NewsPending);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Panel()->geometry(), QRect(30, 390, 750, 90));
  // Only a lower bound here, since the request for the picture may or may not have arrived by now.
  ASSERT_GE(server.requests.size(), 1u);
  EXPECT_EQ(server.requests[0].line, "GET /Harmodan/cmw.cgi?ver=105 HTTP/1.1");
  EXPECT_TRUE(server.requests[0].headers.contains("Cache-Control: no-cache"));

  // Pictures of the page come from the server too, relative to the page.
  QElapsedTimer clock;
  clock.start();
  while (server.requests.size() < 2 && clock.elapsed() < 5000) {
    backend.ProcessEvents();
    QThread::msleep(1);
  }
  ASSERT_EQ(server.requests.size(), 2u);
  EXPECT_EQ(server.requests[1].line, "GET /Harmodan/banner.png HTTP/1.1");

  // Entering the menu again hides the panel at once and reloads the page;
  // the cookie of the first visit is not sent back.
  BuildScreen(kScreenNewsBrowser, 0, kBuildReplace);
  // No events are processed between the build and these checks, so the hiding and the pending
  // state must come from the build itself.
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(NewsPending);
  EnterMenuAndWait();
  EXPECT_TRUE(PanelShown());
  // The page's picture is asked for after the page has been shown.
  clock.restart();
  while (server.requests.size() < 4 && clock.elapsed() < 5000) {
    backend.ProcessEvents();
    QThread::msleep(1);
  }
  // The news screen has been built twice since the last count, so this is a lower bound, not an
  // exact number.
  ASSERT_GE(server.requests.size(), 4u);
  // The first reply set a cookie, so a panel that kept it would send it with a later request.
  // Lower-casing makes the search independent of how the header name is written.
  for (const Request& r : server.requests) EXPECT_FALSE(r.headers.toLower().contains("cookie:")) << r.headers.data();
  EXPECT_EQ(server.requests[2].line, "GET /Harmodan/cmw.cgi?ver=105 HTTP/1.1");
}

TEST_F(NewsPanelTest, PagesWithAnotherTitleStayHidden) {
  struct Case {
    QByteArray title, charset;
    std::string sjisTitle;
  };
  // "News", "CM." and "cm" are not "CM"; a Shift-JIS title arrives converted.
  const Case cases[] = {
      {"News", "utf-8", "News"},
      {"CM.", "utf-8", "CM."},
      {"cm", "utf-8", "cm"},
      {"\x83\x6A\x83\x85\x81\x5B\x83\x58", "Shift_JIS", "\x83\x6A\x83\x85\x81\x5B\x83\x58"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh window and control registry, so neither the panel nor the title of
    // the case before can influence it.
    ResetControlRegistry();
    backend.DestroyMainWindow();
    ASSERT_TRUE(backend.CreateMainWindow("WND_MAIN", "t", 0, 800, 600, -1, -1));
    server.answer = [&](const QByteArray&) { return TinyHttpServer::Page(c.title, {}, c.charset); };
    EnterMenuAndWait();
    EXPECT_FALSE(NewsPending) << c.title.data();
    EXPECT_FALSE(PanelShown()) << c.title.data();
    char title[64];
    Platform().BrowserTitle(NewsBrowserWindow, title, sizeof title);
    EXPECT_EQ(std::string(title), c.sjisTitle);
    // The page did load, so the panel is not offline; its title alone keeps it hidden.
    EXPECT_FALSE(Platform().BrowserOffline(NewsBrowserWindow));
  }
}

TEST_F(NewsPanelTest, WithoutAServerThePanelStaysHiddenAndOffline) {
  server.Close();  // nothing listens on the port any more
  EnterMenuAndWait();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(NewsPending);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(Platform().BrowserOffline(NewsBrowserWindow));
  // The menu's "Loading..." label under the panel is still drawn.
  int white = 0;
  // Reads BackSurface, not the window, so this checks what the menu drew there whether or not the
  // panel covers it.
  for (int y = 390; y < 402; ++y)
    for (int x = 30; x < 90; ++x) white += ReadPixel(&BackSurface, x, y) == 0xFFFFFF;
  EXPECT_GT(white, 20);
}

TEST_F(NewsPanelTest, RedirectsLeadOnlyToWebAddresses) {
  server.answer = [&](const QByteArray& path) -> QByteArray {
    if (path.startsWith("/Harmodan/cmw.cgi"))
      return "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return TinyHttpServer::Page("CM");
  };
  EnterMenuAndWait();
  EXPECT_FALSE(NewsPending);
  EXPECT_FALSE(PanelShown());

  // The same server now redirects to a path on itself, and entering the menu again must show the
  // page reached that way. That page has no pictures, so the redirected request is the last one
  // recorded.
  server.answer = [&](const QByteArray& path) -> QByteArray {
    if (path.startsWith("/Harmodan/cmw.cgi"))
      return "HTTP/1.1 302 Found\r\nLocation: /moved\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return TinyHttpServer::Page("CM");
  };
  EnterMenuAndWait();
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(server.requests.back().line, "GET /moved HTTP/1.1");
}

TEST_F(NewsPanelTest, AServerThatNeverAnswersIsGivenUpAfterTenSeconds) {
  server.answer = [](const QByteArray&) { return QByteArray(); };
  QElapsedTimer clock;
  clock.start();
  // The limit must outlast WebPanel::kTimeoutMs, or the loop would stop before the panel gives up
  // and NewsPending would still be set.
  EnterMenuAndWait(15000);
  qint64 took = clock.elapsed();
  EXPECT_FALSE(NewsPending);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(Platform().BrowserOffline(NewsBrowserWindow));
  EXPECT_GE(took, WebPanel::kTimeoutMs - 500);
  EXPECT_LT(took, WebPanel::kTimeoutMs + 4000);
}

TEST(WebPanelTest, RefusesAddressesThatAreNotHttp) {
  // The parent is declared first so that the panel is destroyed before it; in the other order the
  // parent would try to delete a child that lives on the stack.
  QWidget parent;
  WebPanel panel(&parent);
  for (const char* address : {"file:///etc/passwd", "ftp://example.org/", "javascript:alert(1)", "about:blank",
                              "http://", "not an address"}) {
    EXPECT_FALSE(panel.Navigate(QString::fromLatin1(address))) << address;
    EXPECT_FALSE(panel.Busy());
  }
  // No address has been accepted so far, so there is nothing to load again.
  EXPECT_FALSE(panel.Refresh());
  EXPECT_TRUE(panel.Offline());
  EXPECT_TRUE(panel.Title().isEmpty());
  EXPECT_TRUE(panel.isHidden());
}

}  // namespace
