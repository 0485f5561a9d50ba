/*
 * Checks CWinInetConnection against a fake set of Internet calls that records each call with its
 * arguments as text and returns results the test has set. A test first scripts the outcome on the
 * shared fake, then calls the member, then compares the result, the raised error or the recorded
 * calls. The properties are stored state that Refresh fills from one call, so tests must call
 * Refresh before they read a changed value. Failures take two paths: a call that reports failure
 * leads to the last error and a message lookup, while a call that throws has its own error
 * rewrapped with a source and an offset number.
 */
#include "connection/cwininet_connection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "connection/connection_error.h"
#include "platform/platform_error.h"
#include "support/fake_connection_services.h"

namespace brisklet::connection {
namespace {

using fakes::ConnectionCall;
using fakes::FakeConnectionServices;
using ::testing::ElementsAre;

// Arguments are recorded in decimal, so this window shows up in the expected calls as "260".
constexpr std::int32_t kHwnd = 0x104;

// A new fixture is built for each test, so recorded calls and scripted results do not carry over.
// The fake is declared first because the connection is constructed from it, and the connection
// keeps using that same object: results set later in a test still take effect.
class CWinInetConnectionTest : public ::testing::Test {
 protected:
  FakeConnectionServices services;
  CWinInetConnection connection{services};
};

// Runs call and returns the ConnectionError it raises; fails the test when it raises none.
ConnectionError errorOf(const std::function<void()>& call) {
  // Other exception types are not caught here; they leave the helper and make the running test
  // fail.
  try {
    call();
  } catch (const ConnectionError& error) {
    return error;
  }
  // ADD_FAILURE marks the test as failed but does not stop it, so a placeholder error is still
  // returned. The ASSERT macros cannot be used here because they need a function that returns
  // void.
  ADD_FAILURE() << "no ConnectionError raised";
  return ConnectionError(0, "", "");
}

// Comparing the whole vectors pins the order and the count as well as the texts, so adding or
// moving a member means changing this list too. Members without a description must publish an
// empty string.
TEST(CWinInetConnectionMembers, PublishesItsMembersInOrderWithTheirDescriptions) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"SetGlobalOnline", "Turns the local system to global online mode."},
      {"SetGlobalOffline", ""},
      {"GoOnline", "Prompts the user for permission to initiate connection to a URL."},
      {"HangUp", "Instructs the modem to disconnect from the Internet."},
      {"Dial", "Initiates a connection to the Internet using a modem."},
      {"AutodialHangup", "Disconnects an automatic dial-up connection."},
      {"Autodial", "Causes the modem to automatically dial the default Internet connection."},
      {"Refresh", "Refresh the class data."},
      {"IsConnected", ""},
      {"ConnectionName", "Name of the active connection."},
      {"IsConnectionConfigured",
       "Local system has a valid connection to the Internet, but it may or may not be currently "
       "connected."},
      {"IsOffline", "Local system is in offline mode."},
      {"IsRasInstalled", "Local system has RAS installed."},
      {"UseProxy", "Local system uses a proxy server to connect to the Internet."},
      {"UseLAN", "Local system uses a local area network to connect to the Internet."},
      {"UseModem", "Local system uses a modem to connect to the Internet."},
      {"GetWinApiDesc", ""},
  };
  std::vector<std::pair<std::string, std::string>> published;
  for (const MemberDescription& member : CWinInetConnection::Members()) {
    published.emplace_back(member.name, member.description);
  }
  EXPECT_EQ(published, expected);
}

// The empty call list shows that reading a property does not trigger a query; the values come from
// the object's own starting state.
TEST_F(CWinInetConnectionTest, PropertiesReadFalseOrEmptyUntilRefresh) {
  EXPECT_FALSE(connection.IsConnected());
  EXPECT_EQ(connection.ConnectionName(), "");
  EXPECT_FALSE(connection.IsConnectionConfigured());
  EXPECT_FALSE(connection.IsOffline());
  EXPECT_FALSE(connection.IsRasInstalled());
  EXPECT_FALSE(connection.UseProxy());
  EXPECT_FALSE(connection.UseLAN());
  EXPECT_FALSE(connection.UseModem());
  EXPECT_TRUE(services.calls().empty());
}

// One Dial call and the decimal flags text it must produce.
struct DialFlagsCase {
  std::int32_t option;
  bool showOfflineButton;
  std::string flags;
};

class DialFlagsTest : public CWinInetConnectionTest,
                      public ::testing::WithParamInterface<DialFlagsCase> {};

// Uses a successful dial, so the recorded call is the only thing that varies between the cases.
TEST_P(DialFlagsTest, PassesTheOptionWithTheOfflineButtonFlag) {
  const DialFlagsCase& c = GetParam();
  EXPECT_TRUE(connection.Dial(kHwnd, "Entry", c.option, c.showOfflineButton));
  EXPECT_THAT(services.callsOf("InternetDial"),
              ElementsAre(ConnectionCall{"InternetDial", {"260", "Entry", c.flags, "0", "0"}}));
}

// The button adds bit 16384 to the option by OR: 1 with the button gives 16385. The last case
// already has that bit set and must stay 16384, where an addition would give 32768.
INSTANTIATE_TEST_SUITE_P(Flags, DialFlagsTest,
                         ::testing::Values(DialFlagsCase{1, true, "16385"},
                                           DialFlagsCase{1, false, "1"},
                                           DialFlagsCase{0, true, "16384"},
                                           DialFlagsCase{16384, true, "16384"}));

// The number that the dial call hands back, 77 here, is kept in the object and becomes the first
// argument of the hang-up call. Neither success may read the last error.
TEST_F(CWinInetConnectionTest, DialStoresTheConnectionNumberThatHangUpPasses) {
  services.dialConnection = 77;
  EXPECT_TRUE(connection.Dial(kHwnd, "Office", 1));
  EXPECT_TRUE(connection.HangUp());
  EXPECT_THAT(services.callsOf("InternetHangUp"),
              ElementsAre(ConnectionCall{"InternetHangUp", {"77", "0"}}));
  EXPECT_TRUE(services.callsOf("GetLastError").empty());
}

// A nonzero hang-up result means failure. Although a positive last error is waiting, the only
// recorded call is the hang-up itself, so the code is not looked up and nothing is raised. Without
// an earlier Dial the stored number is 0.
TEST_F(CWinInetConnectionTest, HangUpBeforeDialPassesZeroAndReportsOnlyThroughItsResult) {
  services.hangUpResult = 6;
  services.lastError = 6;
  EXPECT_FALSE(connection.HangUp());
  EXPECT_THAT(services.calls(), ElementsAre(ConnectionCall{"InternetHangUp", {"0", "0"}}));
}

// The failed result is dropped: the member neither reads the last error nor raises, and a caller
// cannot tell that the hang-up failed.
TEST_F(CWinInetConnectionTest, AutodialHangupPassesZeroAndReportsNothing) {
  services.autodialHangupResult = false;
  services.lastError = 12001;
  connection.AutodialHangup();
  EXPECT_THAT(services.calls(), ElementsAre(ConnectionCall{"InternetAutodialHangup", {"0"}}));
}

// Codes that read as 0 or negative in 32 bits raise nothing: the member only returns false.
class NonPositiveLastErrorTest : public CWinInetConnectionTest,
                                 public ::testing::WithParamInterface<std::uint32_t> {};

// Each of the five members takes its failure path and reads the last error once, which gives the
// count of 5. The message lookup comes after the sign check, so it must not run for these codes. A
// dial result other than 0, such as 623, counts as failure.
TEST_P(NonPositiveLastErrorTest, FailedCallReturnsFalseAndRaisesNothing) {
  services.setOptionResult = false;
  services.goOnlineResult = false;
  services.dialResult = 623;
  services.connected = false;
  services.lastError = GetParam();
  EXPECT_FALSE(connection.SetGlobalOnline());
  EXPECT_FALSE(connection.SetGlobalOffline());
  EXPECT_FALSE(connection.GoOnline("http://example.org/", kHwnd));
  EXPECT_FALSE(connection.Dial(kHwnd, "Missing", 1));
  EXPECT_NO_THROW(connection.Refresh());
  EXPECT_FALSE(connection.IsConnected());
  EXPECT_EQ(services.callsOf("GetLastError").size(), 5U);
  EXPECT_TRUE(services.callsOf("FormatMessage").empty());
}

// As signed 32-bit values these are 0, the lowest negative number and -1.
INSTANTIATE_TEST_SUITE_P(Codes, NonPositiveLastErrorTest,
                         ::testing::Values(0U, 0x80000000U, 0xFFFFFFFFU));

// The recorded strings are the handle, the option and then the two fields of the record. Going
// online passes state 1 with flags 0, going offline passes state 16 with flags 1.
TEST_F(CWinInetConnectionTest, GlobalStatePassesTheConnectedStateRecord) {
  EXPECT_TRUE(connection.SetGlobalOnline());
  EXPECT_TRUE(connection.SetGlobalOffline());
  EXPECT_THAT(services.calls(),
              ElementsAre(ConnectionCall{"InternetSetOption", {"0", "50", "1", "0"}},
                          ConnectionCall{"InternetSetOption", {"0", "50", "16", "1"}}));
}

TEST_F(CWinInetConnectionTest, GoOnlinePassesTheAddressAndTheWindow) {
  EXPECT_TRUE(connection.GoOnline("http://example.org/", kHwnd));
  EXPECT_THAT(services.calls(),
              ElementsAre(ConnectionCall{"InternetGoOnline", {"http://example.org/", "260", "0"}}));
}

// A member together with the scripted result that makes it fail; the tests below run once per
// case.
struct ProcessErrorCase {
  std::string member;
  // Any arguments the member needs are fixed inside the lambda.
  std::function<void(CWinInetConnection&)> call;
  // Must run before call, since it sets the result the fake will return.
  std::function<void(FakeConnectionServices&)> fail;
};

class ProcessErrorTest : public CWinInetConnectionTest,
                         public ::testing::WithParamInterface<ProcessErrorCase> {};

// Code 12000 still counts as a system code, while 12001 in the next test is a library code, so the
// two tests hold both sides of the limit. The number is the code plus a negative offset: 12000 -
// 2147220504 = -2147208504. The line end of the system text is cut off before it goes into the
// description.
TEST_P(ProcessErrorTest, SystemCodeTakesTheWin32PrefixAndTheSystemText) {
  GetParam().fail(services);
  services.lastError = 12000;
  services.systemMessages[12000] = "The system text.\r\n";
  const ConnectionError error = errorOf([&] { GetParam().call(connection); });
  EXPECT_EQ(error.Number(), 12000 - 2147220504);
  EXPECT_EQ(error.Source(), "CWinInetConnection." + GetParam().member);
  EXPECT_EQ(error.Description(), "Win32API Error: 12000 The system text.");
  EXPECT_THAT(
      services.callsOf("FormatMessage"),
      ElementsAre(ConnectionCall{"FormatMessage", {"4863", "System", "12000", "1024", "256"}}));
}

// For a library code the lookup changes its flags, its source and its language argument, not only
// the prefix of the description.
TEST_P(ProcessErrorTest, LibraryCodeTakesTheWinInetPrefixAndTheLibraryText) {
  GetParam().fail(services);
  services.lastError = 12001;
  services.libraryMessages[12001] = "No more handles could be generated at this time.\r\n";
  const ConnectionError error = errorOf([&] { GetParam().call(connection); });
  EXPECT_EQ(error.Number(), 12001 - 2147220504);
  EXPECT_EQ(error.Source(), "CWinInetConnection." + GetParam().member);
  EXPECT_EQ(error.Description(),
            "WinInet API Error: 12001 No more handles could be generated at this time.");
  EXPECT_THAT(services.callsOf("FormatMessage"),
              ElementsAre(ConnectionCall{"FormatMessage",
                                         {"2048", "ConnectionLibrary", "12001", "0", "256"}}));
}

// Another system call in between could overwrite the last error, so it has to be the second
// recorded call, directly after the one that failed. The size check stops the test before the
// index is used on a shorter list.
TEST_P(ProcessErrorTest, LastErrorIsReadRightAfterTheFailedCall) {
  GetParam().fail(services);
  services.lastError = 5;
  errorOf([&] { GetParam().call(connection); });
  ASSERT_GE(services.calls().size(), 2U);
  EXPECT_EQ(services.calls()[1].function, "GetLastError");
}

// No text is registered for 87, so the lookup yields an empty one. The separator after the code
// stays, which is why the expected description ends in a space.
TEST_P(ProcessErrorTest, MessageThatCannotBeFetchedLeavesTheCodeAndASpace) {
  GetParam().fail(services);
  services.lastError = 87;
  EXPECT_EQ(errorOf([&] { GetParam().call(connection); }).Description(), "Win32API Error: 87 ");
}

// An error thrown while the message is being fetched replaces the one being reported. The code
// 12029 is lost: number and text come from the thrown error, and the source names ProcessError
// instead of the member that was called.
TEST_P(ProcessErrorTest, FailureOfTheMessageLookupComesFromProcessError) {
  GetParam().fail(services);
  services.lastError = 12029;
  services.throwFrom("FormatMessage", platform::PlatformError(48, "Error in loading DLL"));
  const ConnectionError error = errorOf([&] { GetParam().call(connection); });
  EXPECT_EQ(error.Number(), 48 - 2147220504);
  EXPECT_EQ(error.Source(), "CWinInetConnection.ProcessError");
  EXPECT_EQ(error.Description(), "Error in loading DLL");
}

// The same replacement happens one step earlier, before any code is known.
TEST_P(ProcessErrorTest, FailureToReadTheLastErrorComesFromProcessError) {
  GetParam().fail(services);
  services.throwFrom("GetLastError", platform::PlatformError(7, "Out of memory"));
  const ConnectionError error = errorOf([&] { GetParam().call(connection); });
  EXPECT_EQ(error.Number(), 7 - 2147220504);
  EXPECT_EQ(error.Source(), "CWinInetConnection.ProcessError");
  EXPECT_EQ(error.Description(), "Out of memory");
}

// HangUp and AutodialHangup are left out because they do not look at the last error, and Autodial
// because it lets no error out. Refresh belongs here since a "not connected" answer with a
// positive last error makes it raise.
INSTANTIATE_TEST_SUITE_P(
    Members, ProcessErrorTest,
    ::testing::Values(
        ProcessErrorCase{"SetGlobalOnline", [](CWinInetConnection& c) { c.SetGlobalOnline(); },
                         [](FakeConnectionServices& s) { s.setOptionResult = false; }},
        ProcessErrorCase{"SetGlobalOffline", [](CWinInetConnection& c) { c.SetGlobalOffline(); },
                         [](FakeConnectionServices& s) { s.setOptionResult = false; }},
        ProcessErrorCase{"GoOnline", [](CWinInetConnection& c) { c.GoOnline("http://a/", 0); },
                         [](FakeConnectionServices& s) { s.goOnlineResult = false; }},
        ProcessErrorCase{"Dial", [](CWinInetConnection& c) { c.Dial(0, "Entry", 1); },
                         [](FakeConnectionServices& s) { s.dialResult = 623; }},
        ProcessErrorCase{"Refresh", [](CWinInetConnection& c) { c.Refresh(); },
                         [](FakeConnectionServices& s) { s.connected = false; }}),
    [](const ::testing::TestParamInfo<ProcessErrorCase>& testInfo) {
      // The member becomes part of the test name, so it must be unique in the list and hold only
      // letters, digits and underscores.
      return testInfo.param.member;
    });

// Covers service calls that throw instead of returning a failure result.
struct ForeignFailureCase {
  std::string member;
  std::string function;  // the service call that fails
  std::function<void(CWinInetConnection&)> call;
  // Added to the number of the thrown error to form the number that the caller sees.
  std::int32_t offset;
};

class ForeignFailureTest : public CWinInetConnectionTest,
                           public ::testing::WithParamInterface<ForeignFailureCase> {};

// The last error plays no part on this path: the text of the thrown error is passed on as it is,
// without a prefix or a code in front.
TEST_P(ForeignFailureTest, TakesTheMembersSourceAndTheOffsetNumber) {
  services.throwFrom(GetParam().function, platform::PlatformError(53, "File not found: wininet"));
  const ConnectionError error = errorOf([&] { GetParam().call(connection); });
  EXPECT_EQ(error.Number(), 53 + GetParam().offset);
  EXPECT_EQ(error.Source(), "CWinInetConnection." + GetParam().member);
  EXPECT_EQ(error.Description(), "File not found: wininet");
}

// Refresh uses an offset 1000 lower than the other members: 53 becomes -2147221451 there and
// -2147220451 elsewhere. HangUp and AutodialHangup are listed because they ignore a failed result
// but still raise when the call throws.
INSTANTIATE_TEST_SUITE_P(
    Members, ForeignFailureTest,
    ::testing::Values(
        ForeignFailureCase{"SetGlobalOnline", "InternetSetOption",
                           [](CWinInetConnection& c) { c.SetGlobalOnline(); }, -2147220504},
        ForeignFailureCase{"SetGlobalOffline", "InternetSetOption",
                           [](CWinInetConnection& c) { c.SetGlobalOffline(); }, -2147220504},
        ForeignFailureCase{"GoOnline", "InternetGoOnline",
                           [](CWinInetConnection& c) { c.GoOnline("http://a/", 0); }, -2147220504},
        ForeignFailureCase{"HangUp", "InternetHangUp", [](CWinInetConnection& c) { c.HangUp(); },
                           -2147220504},
        ForeignFailureCase{"Dial", "InternetDial",
                           [](CWinInetConnection& c) { c.Dial(0, "Entry", 1); }, -2147220504},
        ForeignFailureCase{"AutodialHangup", "InternetAutodialHangup",
                           [](CWinInetConnection& c) { c.AutodialHangup(); }, -2147220504},
        ForeignFailureCase{"Refresh", "InternetGetConnectedStateEx",
                           [](CWinInetConnection& c) { c.Refresh(); }, -2147221504}),
    [](const ::testing::TestParamInfo<ForeignFailureCase>& testInfo) {
      return testInfo.param.member;
    });

// Goes through three depths of failure: a failed result, a message lookup that throws on top of
// it, and a dial call that throws. The caller gets false each time.
TEST_F(CWinInetConnectionTest, AutodialLetsNoErrorOut) {
  services.autodialResult = false;
  services.lastError = 12002;
  services.libraryMessages[12002] = "The operation timed out.\r\n";
  EXPECT_FALSE(connection.Autodial(kHwnd, 1));
  services.throwFrom("FormatMessage", platform::PlatformError(48, "Error in loading DLL"));
  EXPECT_FALSE(connection.Autodial(kHwnd, 1));
  services.throwFrom("InternetAutodial", platform::PlatformError(53, "File not found"));
  EXPECT_FALSE(connection.Autodial(kHwnd, 1));
  // The fake records a call before it throws, so the third attempt counts here. It throws before
  // any lookup, so it adds nothing to the count below.
  EXPECT_EQ(services.callsOf("InternetAutodial").size(), 3U);
  // The first two failures reached ProcessError, which looked the library's text up.
  EXPECT_EQ(services.callsOf("FormatMessage").size(), 2U);
}

// The third parameter defaults to true and turns option 1 into 5, that is 1 | 4. Passing false
// sends 0, so the option itself is dropped too.
TEST_F(CWinInetConnectionTest, AutodialAddsTheSecurityCheckFlagOrPassesZero) {
  EXPECT_TRUE(connection.Autodial(kHwnd, 1));
  EXPECT_TRUE(connection.Autodial(kHwnd, 1, false));
  EXPECT_THAT(services.calls(), ElementsAre(ConnectionCall{"InternetAutodial", {"5", "260"}},
                                            ConnectionCall{"InternetAutodial", {"0", "260"}}));
}

// The two rounds use bit sets with no bit in common, so each of the six flags changes between
// them. That shows Refresh clears old flags as well as setting new ones.
TEST_F(CWinInetConnectionTest, RefreshSetsEachFlagFromItsBitAndTheName) {
  services.connected = true;
  // 37 in total: modem, proxy and offline.
  services.stateFlags = 1 | 4 | 32;
  services.connectionName = "Wired connection 1";
  connection.Refresh();
  EXPECT_TRUE(connection.IsConnected());
  EXPECT_TRUE(connection.UseModem());
  EXPECT_FALSE(connection.UseLAN());
  EXPECT_TRUE(connection.UseProxy());
  EXPECT_FALSE(connection.IsRasInstalled());
  EXPECT_TRUE(connection.IsOffline());
  EXPECT_FALSE(connection.IsConnectionConfigured());
  EXPECT_EQ(connection.ConnectionName(), "Wired connection 1");
  // A connected answer needs this one call; the last error is not read. The name buffer is offered
  // with a size of 256.
  EXPECT_THAT(services.calls(), ElementsAre(ConnectionCall{"InternetGetConnectedStateEx",
                                                           {"0", "buffer", "256", "0"}}));

  // 82 in total: LAN, RAS and configured, the other half of the flags.
  services.stateFlags = 2 | 16 | 64;
  connection.Refresh();
  EXPECT_FALSE(connection.UseModem());
  EXPECT_TRUE(connection.UseLAN());
  EXPECT_FALSE(connection.UseProxy());
  EXPECT_TRUE(connection.IsRasInstalled());
  EXPECT_FALSE(connection.IsOffline());
  EXPECT_TRUE(connection.IsConnectionConfigured());
}

// Each state bit sets exactly its own property.
struct StateBitCase {
  std::uint32_t bit;
  // Compared with the property names in the test, so it must match one of them exactly.
  const char* property;  // "" for a bit that is not kept
};

class StateBitTest : public CWinInetConnectionTest,
                     public ::testing::WithParamInterface<StateBitCase> {};

// Comparing each value with "is this the named property" checks the one that must be true and the
// five that must be false in one loop. An empty name matches none, so all six must then be false.
TEST_P(StateBitTest, SetsOnlyItsOwnProperty) {
  services.connected = true;
  services.stateFlags = GetParam().bit;
  connection.Refresh();
  const std::vector<std::pair<std::string, bool>> properties = {
      {"UseModem", connection.UseModem()},
      {"UseLAN", connection.UseLAN()},
      {"UseProxy", connection.UseProxy()},
      {"IsRasInstalled", connection.IsRasInstalled()},
      {"IsOffline", connection.IsOffline()},
      {"IsConnectionConfigured", connection.IsConnectionConfigured()},
  };
  for (const auto& [name, value] : properties) {
    EXPECT_EQ(value, name == GetParam().property) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Bits, StateBitTest,
                         ::testing::Values(StateBitCase{1, "UseModem"}, StateBitCase{2, "UseLAN"},
                                           StateBitCase{4, "UseProxy"}, StateBitCase{8, ""},
                                           StateBitCase{16, "IsRasInstalled"},
                                           StateBitCase{32, "IsOffline"},
                                           StateBitCase{64, "IsConnectionConfigured"},
                                           StateBitCase{128, ""}),
                         [](const ::testing::TestParamInfo<StateBitCase>& testInfo) {
                           // Named by bit because two cases have an empty property, which would
                           // give the same name twice.
                           return "Bit" + std::to_string(testInfo.param.bit);
                         });

// No error code is set here, so Refresh does not raise and goes on to store the flags and the name
// that came with the "not connected" answer.
TEST_F(CWinInetConnectionTest, RefreshNotConnectedStillSetsTheFlagsAndTheName) {
  services.connected = false;
  services.stateFlags = 16 | 64;
  services.connectionName = "Office dial-up";
  connection.Refresh();
  EXPECT_FALSE(connection.IsConnected());
  EXPECT_TRUE(connection.IsRasInstalled());
  EXPECT_TRUE(connection.IsConnectionConfigured());
  EXPECT_EQ(connection.ConnectionName(), "Office dial-up");
}

// The connected state is stored before the error is raised, the flags and the name only after that
// point. After a failed Refresh the object therefore holds the new IsConnected next to the old
// values: LAN and "Home" stay, while the modem bit and "Other" are not taken over.
TEST_F(CWinInetConnectionTest, RefreshThatRaisesKeepsThePreviousFlagsAndName) {
  services.connected = true;
  services.stateFlags = 2;
  services.connectionName = "Home";
  connection.Refresh();
  services.connected = false;
  services.stateFlags = 1;
  services.connectionName = "Other";
  services.lastError = 12029;
  errorOf([&] { connection.Refresh(); });
  EXPECT_FALSE(connection.IsConnected());
  EXPECT_TRUE(connection.UseLAN());
  EXPECT_FALSE(connection.UseModem());
  EXPECT_EQ(connection.ConnectionName(), "Home");
}

// Runs the same flags with and without bit 8 through two objects and compares the properties. 127
// already contains that bit, so both objects get the same input in that round.
TEST_F(CWinInetConnectionTest, ModemBusyBitChangesNoProperty) {
  for (const std::uint32_t flags : {0U, 2U | 64U, 127U}) {
    services.connected = true;
    services.stateFlags = flags;
    connection.Refresh();
    // A second object on the same fake keeps its own stored values, so both results can be
    // compared after the flags change.
    CWinInetConnection busy(services);
    services.stateFlags = flags | 8;
    busy.Refresh();
    EXPECT_EQ(busy.UseModem(), connection.UseModem()) << flags;
    EXPECT_EQ(busy.UseLAN(), connection.UseLAN()) << flags;
    EXPECT_EQ(busy.UseProxy(), connection.UseProxy()) << flags;
    EXPECT_EQ(busy.IsRasInstalled(), connection.IsRasInstalled()) << flags;
    EXPECT_EQ(busy.IsOffline(), connection.IsOffline()) << flags;
    EXPECT_EQ(busy.IsConnectionConfigured(), connection.IsConnectionConfigured()) << flags;
    EXPECT_EQ(busy.IsConnected(), connection.IsConnected()) << flags;
  }
}

// A buffer of 256 holds 255 characters and the terminator, so 300 characters come back as 255. The
// cut name must be kept in full, down to its last character.
TEST_F(CWinInetConnectionTest, RefreshKeepsANameThatFillsTheWholeBuffer) {
  services.connected = true;
  services.connectionName = std::string(300, 'n');
  connection.Refresh();
  EXPECT_EQ(connection.ConnectionName(), std::string(255, 'n'));
}

// Unlike the error descriptions, the text returned here keeps its closing "\r\n". A code without a
// text gives an empty string, not an error.
TEST_F(CWinInetConnectionTest, GetWinApiDescGivesTheSystemTextWithItsLineEnd) {
  services.systemMessages[623] = "The phone book entry was not found.\r\n";
  EXPECT_EQ(connection.GetWinApiDesc(623), "The phone book entry was not found.\r\n");
  EXPECT_EQ(connection.GetWinApiDesc(624), "");
}

// This member has no wrapping of its own: the caller gets the original error type with number 48,
// without an offset or a source.
TEST_F(CWinInetConnectionTest, GetWinApiDescLetsAFailureThroughUnchanged) {
  services.throwFrom("FormatMessage", platform::PlatformError(48, "Error in loading DLL"));
  try {
    connection.GetWinApiDesc(5);
    ADD_FAILURE() << "no error raised";
  } catch (const ConnectionError&) {
    // Handled separately so that a wrapped error gives a clear message instead of ending the test
    // as an unknown exception.
    ADD_FAILURE() << "the failure was turned into the class's own error";
  } catch (const platform::PlatformError& failure) {
    EXPECT_EQ(failure.Number(), 48);
    EXPECT_EQ(failure.Description(), "Error in loading DLL");
  }
}

}  // namespace
}  // namespace brisklet::connection
