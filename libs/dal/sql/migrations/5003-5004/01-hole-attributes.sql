-- Angled holes, hole orientation and the surfaces a hole passes through.
ALTER TABLE "hole" ADD COLUMN "hole_angle" REAL DEFAULT 0;
ALTER TABLE "hole" ADD COLUMN "hole_orientation" INTEGER DEFAULT 0;
ALTER TABLE "hole" ADD COLUMN "hole_surfaces" INTEGER DEFAULT 0;
ALTER TABLE "hole" ADD COLUMN "hole_notes" TEXT;
