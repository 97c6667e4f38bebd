// The file helper under a careless environment: a file-size limit, abandoned
// temporary files, write-protected targets, symbolic links, and files that are
// not regular files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "gfx/picture.h"
#include "gfx/surface.h"
#include "platform/file_io.h"
#include "platform/settings.h"
#include "scenario/file.h"
#include "support.h"

namespace {

const std::string kOld = "the previous file\n";

bool Write(const std::string& path, const std::string& bytes) {
  return WriteWholeFile(path.c_str(), bytes.data(), bytes.size());
}

// A lowered file-size limit for the scope of one test.
struct FileSizeLimit {
  rlimit saved{};
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit low = saved;
    low.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &low);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved); }
};

TEST(FileWrite, WritePastTheFileSizeLimitFailsAndKeepsThePreviousFile) {
  std::string dir = FreshFolder("size-limit");
  WriteText(dir + "a.hmd", kOld);
  {
    FileSizeLimit limit(64 * 1024);  // without SIGXFSZ ignored this would end the test program
    EXPECT_FALSE(Write(dir + "a.hmd", std::string(200 * 1024, 'x')));
    EXPECT_EQ(LastFileError(), EFBIG);
  }
  EXPECT_STREQ(FileErrorText(EFBIG), "ファイルの大きさの上限を超えました");
  EXPECT_EQ(ReadText(dir + "a.hmd"), kOld);
  EXPECT_EQ(Listing(dir), "a.hmd\n") << "the temporary file is removed";
  EXPECT_TRUE(Write(dir + "a.hmd", "new"));
  EXPECT_EQ(ReadText(dir + "a.hmd"), "new");
}

TEST(FileWrite, AbandonedTemporaryFilesGoOnTheNextWriteInTheirFolder) {
  std::string dir = FreshFolder("stale");
  // Left by writes that were killed; one name that only looks similar stays,
  // and so does the temporary file of a write still in progress (it holds a lock).
  WriteText(dir + ".harmodan-a1B2c3", std::string(1000, 'x'));
  WriteText(dir + ".harmodan-ZZZZZZ", "x");
  WriteText(dir + ".harmodan-notes.txt", "mine");
  WriteText(dir + ".harmodan-busy01", "x");
  int busy = ::open((dir + ".harmodan-busy01").c_str(), O_RDONLY);
  ASSERT_GE(busy, 0);
  ASSERT_EQ(::flock(busy, LOCK_EX), 0);
  ASSERT_TRUE(Write(dir + "b.hmd", "data"));
  ::close(busy);
  EXPECT_EQ(Listing(dir), ".harmodan-busy01\n.harmodan-notes.txt\nb.hmd\n");
}

// Writes running at the same time in one folder (hmdtool balance saves its
// games side by side): the clean-up of each must leave the others' temporary
// files alone, so every write succeeds and nothing is left behind.
TEST(FileWrite, WritesBesideEachOtherInOneFolderAllSucceed) {
  std::string dir = FreshFolder("side-by-side");
  constexpr int kWriters = 8;
  constexpr int kWrites = 150;
  std::vector<int> failed(kWriters, 0);
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      std::string path = dir + "run-" + std::to_string(w) + ".sav";
      for (int i = 0; i < kWrites; ++i)
        if (!Write(path, std::to_string(i))) ++failed[w];
    });
  for (std::thread& t : writers) t.join();
  std::string expected;
  for (int w = 0; w < kWriters; ++w) {
    EXPECT_EQ(failed[w], 0) << "writer " << w;
    EXPECT_EQ(ReadText(dir + "run-" + std::to_string(w) + ".sav"), std::to_string(kWrites - 1));
    expected += "run-" + std::to_string(w) + ".sav\n";
  }
  EXPECT_EQ(Listing(dir), expected);
}

TEST(FileWrite, WriteProtectedTargetIsRefusedAndLeftAsItWas) {
  std::string dir = FreshFolder("protected");
  std::string path = dir + "ro.hmd";
  WriteText(path, kOld);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_FALSE(Write(path, "new"));
  EXPECT_EQ(LastFileError(), EACCES);
  EXPECT_STREQ(FileErrorText(EACCES), "書き込みが許可されていません");
  EXPECT_EQ(ReadText(path), kOld);
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(Listing(dir), "ro.hmd\n");
}

TEST(FileWrite, SymbolicLinksAreFollowedToTheFileTheyName) {
  std::string dir = FreshFolder("links");
  ASSERT_EQ(::mkdir((dir + "real").c_str(), 0755), 0);
  WriteText(dir + "real/a.hmd", kOld);
  ASSERT_EQ(::chmod((dir + "real/a.hmd").c_str(), 0640), 0);
  ASSERT_EQ(::symlink("real/a.hmd", (dir + "link.hmd").c_str()), 0);
  ASSERT_EQ(::symlink("link.hmd", (dir + "chain.hmd").c_str()), 0);
  ASSERT_EQ(::symlink("real/new.hmd", (dir + "dangling.hmd").c_str()), 0);

  ASSERT_TRUE(Write(dir + "chain.hmd", "via two links"));
  EXPECT_EQ(ReadText(dir + "real/a.hmd"), "via two links");
  struct stat st;
  ASSERT_EQ(::lstat((dir + "link.hmd").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
  ASSERT_EQ(::stat((dir + "real/a.hmd").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "the replaced file keeps its permissions";

  ASSERT_TRUE(Write(dir + "dangling.hmd", "created"));
  EXPECT_EQ(ReadText(dir + "real/new.hmd"), "created");
  EXPECT_EQ(Listing(dir + "real"), "a.hmd\nnew.hmd\n") << "the temporary file was made beside the target";

  ASSERT_EQ(::symlink("loop.hmd", (dir + "loop.hmd").c_str()), 0);
  EXPECT_FALSE(Write(dir + "loop.hmd", "x"));
  EXPECT_EQ(LastFileError(), ELOOP);
}

TEST(FileWrite, AFolderOrFifoInThePlaceOfTheTargetIsRefused) {
  std::string dir = FreshFolder("not-regular");
  ASSERT_EQ(::mkdir((dir + "d.hmd").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo((dir + "f.hmd").c_str(), 0644), 0);
  EXPECT_FALSE(Write(dir + "d.hmd", "x"));
  EXPECT_EQ(LastFileError(), EISDIR);
  EXPECT_FALSE(Write(dir + "f.hmd", "x"));
  EXPECT_EQ(LastFileError(), kNotRegularFile);
  EXPECT_EQ(Listing(dir), "d.hmd\nf.hmd\n");
}

// Every reader opens without blocking: a FIFO (no writer ever comes) or a
// folder in the place of a file is refused at once. Were an open to block,
// the alarm would end the test program.
TEST(FileRead, FifosAndFoldersAreRefusedWithoutBlocking) {
  std::string dir = FreshFolder("fifo-read");
  std::string fifo = dir + "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  ::alarm(20);
  for (const std::string& path : {fifo, dir}) {
    File f;
    EXPECT_EQ(FileOpen(&f, path.c_str(), false), 0) << path;
    uint8_t* data = nullptr;
    size_t size = 0;
    EXPECT_FALSE(ReadWholeFile(path.c_str(), &data, &size)) << path;
    delete[] data;
    EXPECT_EQ(OpenFileForReading(path.c_str()), -1) << path;
    Surface s;
    ASSERT_EQ(CreateSurface(&s, 10, 10, 24), 1);
    EXPECT_EQ(LoadPictureFile(&s, path.c_str(), nullptr, false), 0) << path;
    EXPECT_EQ(LoadSpritePack(&s, path.c_str(), nullptr), 0) << path;
    DestroySurface(&s);
  }
  EXPECT_EQ(LastFileError(), EISDIR);
  // The settings file as a FIFO: the defaults, at once.
  ASSERT_EQ(::mkdir((dir + "harmodan").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo((dir + "harmodan/harmodan.ini").c_str(), 0644), 0);
  std::string saved = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  ReloadProgramSettings();
  EXPECT_EQ(CurrentProgramSettings().webHost, ProgramSettings{}.webHost);
  if (saved.empty())
    ::unsetenv("XDG_CONFIG_HOME");
  else
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  ReloadProgramSettings();
  ::alarm(0);
}

}  // namespace
