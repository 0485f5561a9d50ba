/*
 * Assembles the timer script that tests compare against, joining fixed script lines with the
 * shared credit, address and rule strings.
 */
#include "expected_texts.h"

namespace brisklet::windows::closers::expected {

// The answer goes in verbatim: "10" gives "var StayAlive = 10;". Each line ends in CRLF except the
// closing BODY tag.
std::string TimerScript(const std::string& typed) {
  return "<!-- STEP 1 -->\r\n"
         "<SCRIPT LANGUAGE='JAVASCRIPT' TYPE='TEXT/JAVASCRIPT'>\r\n" +
         kRule + "\r\n" + "// AUTHOR: " + kAuthor + "\r\n" + "// URL: " + kSite + "\r\n" + "\r\n" +
         "// Download your FREE CGI/Perl Scripts today!\r\n" + "// ( " + kSite +
         "/scripts.htm )\r\n" + kRule + "\r\n" + "\r\n" + "var StayAlive = " + typed +
         "; // Number of seconds to keep window open\r\n" +
         "function KillMe(){\r\n"
         "setTimeout('self.close()',StayAlive * 1000);\r\n"
         "}\r\n"
         "\r\n"
         "</SCRIPT>\r\n"
         "<!-- STEP 2 -->\r\n"
         "<BODY onLoad=\"KillMe();self.focus()\">";
}

}  // namespace brisklet::windows::closers::expected
