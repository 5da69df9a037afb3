-- Last activity of a project and free auxiliary values of projects and boards.
ALTER TABLE "project" ADD COLUMN "project_last_activity_timestamp" DATETIME;
ALTER TABLE "project" ADD COLUMN "project_auxiliary_data" BLOB;
ALTER TABLE "board" ADD COLUMN "board_auxiliary_data" BLOB;
