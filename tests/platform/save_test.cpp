/*
 * Plays short games on a temporary folder and checks what the save keeps through restarts, kills,
 * damage, a full or read-only disk and a second game. Values go in through Prefs and reach the
 * disk when App::Frame or a pause saves them; Restart then loads them back, while GoldOnDisk reads
 * the file past the running game. What the player would be told is taken from Notices, which the
 * tests compare with the trouble they made.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <random>

#include "engine/app/app.h"
#include "engine/app/notices.h"
#include "platform/services/desktop_services.h"
#include "platform/services/headless_services.h"
#include "support/temporary_folder.h"

namespace popcove::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Long enough for a failed save to be tried again.
constexpr int kRetryFrames = 6 * Time::kFramesPerSecond;

class SaveTest : public testing::Test {
 protected:
  SaveTest() { Log::Enabled(false); }

  void Restart() {
    game.reset();
    game.emplace(data);
  }

  void SaveGold(int gold) {
    Prefs::SetInt("gold", gold);
    App::Frame();
  }

  // What would be found if the game died now.
  int GoldOnDisk() { return std::get<int>(SaveFile(save, DiskSync::Off).Read().entries["gold"]); }

  static void RunFrames(int count) {
    while (count-- > 0) App::Frame();
  }

  static std::vector<std::string> TakeNotices() {
    std::vector<std::string> notices;
    while (auto notice = Notices::Take()) notices.push_back(*notice);
    return notices;
  }

  // Permissions mean nothing to root.
  void GiveUpRoot() {
    constexpr uid_t kNobody = 65534;
    // Opened up before the user changes, so that the new one can create the data folder in it.
    fs::permissions(folder.Path(), fs::perms::all);
    if (geteuid() == 0) {
      ASSERT_EQ(seteuid(kNobody), 0);
    }
  }

  // Runs before the members are destroyed, so the folder is removed by the user who made it.
  void TearDown() override { ASSERT_EQ(seteuid(getuid()), 0); }

  void AllowWriting(bool allowed) {
    auto change = allowed ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(data, fs::perms::owner_write, change);
    for (const auto& entry : fs::directory_iterator(data)) fs::permissions(entry, fs::perms::owner_write, change);
  }

  // Order matters: data and save are built from folder, and game, declared last, is destroyed
  // first, before its folder goes.
  TemporaryFolder folder;
  fs::path data = folder.Path() / "my data?#%";
  fs::path save = data / "save.db";
  std::optional<HeadlessServices> game;
};

TEST_F(SaveTest, KeepsValuesWithTheirTypesAcrossRestarts) {
  // The length is given because the text holds a zero byte, where a plain literal would end.
  const std::string awkward("'); --\0\xff", 8);
  Restart();
  // A frame saves this first, so DeleteAll has to remove it from the disk while keeping what is
  // set after it in the same frame.
  Prefs::SetInt("wiped", 1);
  App::Frame();
  Prefs::DeleteAll();
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("whole float", 2);
  Prefs::SetString("digits", "12");
  Prefs::SetString("empty", "");
  Prefs::SetString(awkward, awkward);
  Prefs::SetInt("deleted", 1);
  App::Frame();
  Prefs::DeleteKey("deleted");
  App::Shutdown();

  Restart();
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("whole float"), 2);
  EXPECT_EQ(Prefs::GetInt("whole float", 5), 5);
  EXPECT_EQ(Prefs::GetString("digits"), "12");
  EXPECT_EQ(Prefs::GetString("empty", "absent"), "");
  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  EXPECT_FALSE(Prefs::HasKey("wiped") || Prefs::HasKey("deleted"));
  EXPECT_THAT(TakeNotices(), IsEmpty());
}

TEST_F(SaveTest, SavesAtTheEndOfAFrameAndOnPauseButNotAfterAFailure) {
  Restart();
  SaveGold(1);
  Prefs::SetInt("gold", 2);
  Prefs::Flush();
  EXPECT_EQ(GoldOnDisk(), 1);
  App::Paused(true);
  EXPECT_EQ(GoldOnDisk(), 2);

  App::Fail("a table is missing");
  SaveGold(3);
  App::Shutdown();
  EXPECT_EQ(GoldOnDisk(), 2);
}

TEST_F(SaveTest, KilledAtAnyMomentItHoldsAWholeFrameAndLosesNone) {
  constexpr int kKeys = 20;
  auto key = [](int index) { return "key" + std::to_string(index); };
  // Lengths change from frame to frame: frame 8 gives 300 + 1 * 200 = 500 x's and then 8. Frame 0
  // stands for a save never written.
  auto text = [](int frame) { return frame ? std::string(300 + frame % 7 * 200, 'x') + std::to_string(frame) : ""; };
  // The mapping stays shared after fork and starts at zero, so the parent can read how far the
  // child got, even once it is killed.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  std::atomic_ref finished(*static_cast<int*>(shared));

  auto writeForEver = [&] {
    Restart();
    for (int frame = Prefs::GetInt("frame") + 1;; ++frame) {
      Prefs::SetInt("frame", frame);
      // The number is already new and the texts are still old here, so a save at this point would
      // show as a mixed frame.
      if (frame % 5 == 0) Prefs::Flush();
      for (int i = 0; i < kKeys; ++i) Prefs::SetString(key(i), text(frame));
      App::Frame();
      // Set after the frame has returned, so the disk may be a frame ahead of it but must not be
      // behind.
      finished = frame;
    }
  };

  std::mt19937 random(1);
  for (int round = 0; round < 100; ++round) {
    int before = finished;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) writeForEver();
    // Every other round is sure to get past the start, however busy the machine.
    while (round % 2 == 1 && finished == before && waitpid(child, nullptr, WNOHANG) == 0) usleep(100);
    usleep(random() % 6000);
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);

    Restart();
    int frame = Prefs::GetInt("frame");
    ASSERT_GE(frame, finished);
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(Prefs::GetString(key(i)), text(frame)) << "round " << round;
    ASSERT_THAT(TakeNotices(), IsEmpty());
    // Ended before the next fork, as the child opens the folder itself.
    game.reset();
  }
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyRestored) {
  Restart();
  SaveGold(100);
  game.reset();
  const std::string sound = *ReadFile(save);
  const std::string damages[] = {"not a database", "", sound.substr(0, sound.size() / 2),
                                 sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, '\x7f')};

  for (const std::string& damage : damages) {
    Restart();
    // Saved after the start made its copy, so this 250 is lost and 100 comes back.
    SaveGold(250);
    game.reset();
    std::ofstream(save) << damage;
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 100);
    EXPECT_THAT(TakeNotices(), ElementsAre(HasSubstr("restored")));
  }
  for (std::size_t i = 0; i < std::size(damages); ++i) {
    EXPECT_EQ(ReadFile(data / fmt::format("save.db.damaged-{}", i + 1)), damages[i]);
  }

  SaveGold(300);
  Restart();
  EXPECT_EQ(Prefs::GetInt("gold"), 300);
  EXPECT_THAT(TakeNotices(), IsEmpty());
}

TEST_F(SaveTest, WithoutAGoodCopyANewGameBeginsAndBothFilesAreKept) {
  fs::create_directories(data);
  std::ofstream(save) << "ruined save";
  std::ofstream(data / "save.backup.db") << "ruined copy";
  Restart();
  EXPECT_THAT(TakeNotices(), ElementsAre(HasSubstr("new game")));
  SaveGold(5);
  Restart();
  EXPECT_EQ(Prefs::GetInt("gold"), 5);
  EXPECT_EQ(ReadFile(data / "save.db.damaged-1"), "ruined save");
  EXPECT_EQ(ReadFile(data / "save.backup.db.damaged-1"), "ruined copy");
}

TEST_F(SaveTest, AFullDiskIsReportedOnceAndSavingCatchesUp) {
  Restart();
  SaveGold(1);
  // Writing past the limit raises this signal, which ends the process by default; ignored, it lets
  // the write fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit drops to 0; the hard one stays, or the limit could not be raised again.
  const rlimit full{0, roomy.rlim_max};

  setrlimit(RLIMIT_FSIZE, &full);
  // Set once and not again, so it reaches the disk only if failed changes are kept for the retry.
  Prefs::SetInt("hat", 1);
  SaveGold(2);
  RunFrames(kRetryFrames);
  SaveGold(3);
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_EQ(GoldOnDisk(), 1);
  EXPECT_EQ(Prefs::GetInt("gold"), 3);
  EXPECT_THAT(TakeNotices(), ElementsAre(HasSubstr("cannot be saved")));

  RunFrames(kRetryFrames);
  Restart();
  EXPECT_EQ(Prefs::GetInt("gold"), 3);
  EXPECT_EQ(Prefs::GetInt("hat"), 1);
}

TEST_F(SaveTest, AReadOnlyDiskStillLoadsEvenAfterACrash) {
  GiveUpRoot();
  for (bool crashed : {false, true}) {
    if (fork() == 0) {
      Restart();
      SaveGold(10);
      if (!crashed) game.reset();
      // Skips destructors: the unfinished game leaves its write-ahead log behind, and the child
      // does not delete the shared folder.
      _exit(0);
    }
    wait(nullptr);
    ASSERT_EQ(fs::exists(data / "save.db-wal"), crashed);

    AllowWriting(false);
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 10);
    SaveGold(20);
    EXPECT_THAT(TakeNotices(), ElementsAre(HasSubstr("cannot be saved")));
    AllowWriting(true);
    RunFrames(kRetryFrames);
    EXPECT_EQ(GoldOnDisk(), 20);
    game.reset();
  }
}

TEST_F(SaveTest, ASaveThatCannotBeReadStopsTheStartAndIsLeftAlone) {
  GiveUpRoot();
  Restart();
  SaveGold(10);
  game.reset();
  fs::permissions(save, fs::perms::none);
  Restart();
  EXPECT_THAT(App::Failure(), testing::Optional(HasSubstr("cannot be read")));
  SaveGold(0);
  App::Shutdown();
  fs::permissions(save, fs::perms::owner_all);
  EXPECT_EQ(GoldOnDisk(), 10);
}

TEST_F(SaveTest, ASecondGameOnTheFolderIsRefused) {
  Restart();
  SaveGold(10);
  DesktopServices second(data);
  EXPECT_THAT(App::Failure(), testing::Optional(HasSubstr("already running")));
  // The first game found an empty folder and made no copy, so one here would be the second's
  // doing.
  EXPECT_FALSE(fs::exists(data / "save.backup.db"));
}

}  // namespace
}  // namespace popcove::platform
