# The desktop's folders, each with the desktop folders its sources may include (and what those may
# include); every desktop folder may include the engine. The shared widgets come first, the task
# windows next, the main window (app) last: no task window includes app/, and common/ and controls/
# include no task window. A new folder is one line here (tests/common/CamadasTest fails on a folder
# without one).
audesp_desktop_folder(controls)
audesp_desktop_folder(common controls)
audesp_desktop_folder(lookups common)
audesp_desktop_folder(reports common)
audesp_desktop_folder(trialbalance reports)
audesp_desktop_folder(loader lookups)
audesp_desktop_folder(pension lookups reports)
audesp_desktop_folder(tools loader lookups reports)
audesp_desktop_folder(monthly tools loader reports pension)
audesp_desktop_folder(planning lookups reports)
audesp_desktop_folder(procurement lookups reports)
audesp_desktop_folder(annual lookups reports)
audesp_desktop_folder(app monthly tools loader trialbalance planning procurement annual)
